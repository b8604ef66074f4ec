#include "app/city_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace crepusk {

namespace {

QString failure(const QString& path, const QString& reason) {
    return QString("Could not write the city file \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Writes all of bytes, or stops at the first write that fails. The file is
// unbuffered, so a short write is seen here and not later by a close that
// nobody checks; the write after a short one gives the system's reason.
bool writeAll(QFileDevice& file, std::string_view bytes) {
    qint64 done = 0;
    const auto size = static_cast<qint64>(bytes.size());
    while (done < size) {
        const qint64 written = file.write(bytes.data() + done, size - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

}  // namespace

std::optional<QString> findCityFilePath(const QString& folder, const QString& name) {
    const auto found = findCityFile(folder.toStdString(), name.toStdString());
    if (!found) return std::nullopt;
    return QString::fromStdString(found->string());
}

CityFileRead readCityFile(const QString& path) {
    CityFileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return result;
    result.opened = true;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) result.readError = file.errorString();
    result.catalogue =
        parseCityFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return result;
}

QString appendCityLine(const QString& path, const std::string& line) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        return failure(path, file.errorString());
    }
    QByteArray lastBytes;
    if (file.size() > 0) {
        if (!file.seek(file.size() - 1)) return failure(path, file.errorString());
        lastBytes = file.read(1);
    }
    const std::string tail = bytesToAppend(
        std::string_view(lastBytes.constData(), static_cast<std::size_t>(lastBytes.size())), line);
    const qint64 oldSize = file.size();
    if (!file.seek(oldSize)) return failure(path, file.errorString());
    if (!writeAll(file, tail)) {
        // A part-written line would corrupt the file: cut it off again.
        const QString reason = file.errorString();
        if (!file.resize(oldSize)) {
            return failure(path, reason) + " The part of the line written could not be removed.";
        }
        return failure(path, reason);
    }
    file.close();
    if (file.error() != QFileDevice::NoError) return failure(path, file.errorString());
    return {};
}

QString replaceCityFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only when commit() flushes it
    // would still replace the old file with the part written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failure(path, file.errorString());
    }
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(path, reason);
    }
    if (!file.commit()) return failure(path, file.errorString());
    return {};
}

}  // namespace crepusk
