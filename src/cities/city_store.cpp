/*
 * Reads and writes the city file through Qt's file classes, and leaves parsing, lookup and the
 * bytes to append to the cities module's functions. Reading reports separately whether the file
 * opened and any read error. Each writer returns an empty string on success, or one message naming
 * the file and the reason. Appending adds one line in place, while replacing writes the whole file
 * through QSaveFile, so the old contents stay until the commit.
 */
#include "cities/city_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace crepusk {

namespace {

QString failure(const QString& path, const QString& reason) {
    return QString("Could not write the city file \"%1\": %2.").arg(QDir::toNativeSeparators(path),
                                                                      reason);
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
    // A file that will not open gives a result with opened false and nothing parsed.
    if (!file.open(QIODevice::ReadOnly)) return result;
    result.opened = true;
    const QByteArray bytes = file.readAll();
    // The read error is recorded, but whatever bytes were read are still parsed.
    if (file.error() != QFileDevice::NoError) result.readError = file.errorString();
    result.catalogue =
        parseCityFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return result;
}

QString appendCityLine(const QString& path, const std::string& line) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return failure(path, file.errorString());
    QByteArray lastBytes;
    if (file.size() > 0) {
        if (!file.seek(file.size() - 1)) return failure(path, file.errorString());
        // bytesToAppend gets the file's last byte, or nothing for an empty file, together with the
        // line.
        lastBytes = file.read(1);
    }
    const std::string tail = bytesToAppend(
        std::string_view(lastBytes.constData(), static_cast<std::size_t>(lastBytes.size())), line);
    const qint64 oldSize = file.size();
    if (!file.seek(oldSize)) return failure(path, file.errorString());
    const qint64 written = file.write(tail.data(), static_cast<qint64>(tail.size()));
    if (written != static_cast<qint64>(tail.size()) || !file.flush()) {
        // A part-written line would corrupt the file: cut it off again.
        const QString reason = file.errorString();
        // Cutting the file back to its size before the append removes any part of the line that
        // was written.
        file.resize(oldSize);
        return failure(path, reason);
    }
    file.close();
    // close can still fail while writing out buffered data, so the error is checked after it.
    if (file.error() != QFileDevice::NoError) return failure(path, file.errorString());
    return {};
}

QString replaceCityFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failure(path, file.errorString());
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        const QString reason = file.errorString();
        // Cancelling discards the new contents, so the existing file is left as it was.
        file.cancelWriting();
        return failure(path, reason);
    }
    if (!file.commit()) return failure(path, file.errorString());
    return {};
}

}  // namespace crepusk
