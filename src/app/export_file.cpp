/*
 * Writes a byte buffer to a path through QSaveFile, so the old file is replaced only when commit
 * succeeds. Success returns an empty string. Every failure returns a message naming the path in
 * native separators together with the device's reason.
 */
#include "app/export_file.h"

#include <QDir>
#include <QSaveFile>

namespace crepusk {

namespace {

QString failure(const QString& path, const QString& reason) {
    return QString("Could not write \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

QString writeExportFile(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    // Unbuffered: a write that fails shows here, not in a flush inside commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failure(path, file.errorString());
    }
    qint64 done = 0;
    const auto size = static_cast<qint64>(bytes.size());
    // write may take fewer bytes than asked, so the rest is written in a loop. A return of zero or
    // less cancels the write, leaving the old file as it was.
    while (done < size) {
        const qint64 written = file.write(bytes.data() + done, size - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return failure(path, reason);
        }
        done += written;
    }
    if (!file.commit()) return failure(path, file.errorString());
    return {};
}

}  // namespace crepusk
