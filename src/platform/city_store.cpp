// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/city_store.h"

#include "platform/file_io.h"
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

namespace crepusk {

namespace {

QString failure(const QString& path, int error) {
    //: %1 is the city file, %2 the system's reason ("No space left on device").
    return QCoreApplication::translate("crepusk::CityFile",
                                       "Could not write the city file \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), systemReason(error));
}

// Removes the temporary files that a replacement of a city file cut short
// (a crash, a power cut) left in folder: ".city.txt.XXXXXX" or
// ".CITIES.TXT.XXXXXX" in any case, with mkstemp's six letters and digits.
void removeStaleTemporaries(const QString& folder) {
    static const QRegularExpression stale(R"(^\.(city|cities)\.txt\.[A-Za-z0-9]{6}$)",
                                          QRegularExpression::CaseInsensitiveOption);
    QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (stale.match(name).hasMatch()) dir.remove(name);
    }
}

}  // namespace

std::optional<QString> findCityFilePath(const QString& folder, const QString& name) {
    const auto found = findCityFile(folder.toStdString(), name.toStdString());
    if (!found) return std::nullopt;
    return QString::fromStdString(found->string());
}

QString tooLargeText(const QString& fileName) {
    //: %1 is the city file, %2 the largest size it may have, in megabytes.
    return QCoreApplication::translate(
               "crepusk::CityFile",
               "%1 is larger than %2 MB, more than a city file may hold; it was not read.")
        .arg(fileName, QString::number(kMaxCityFileBytes / (1024 * 1024)));
}

CityFileRead readCityFile(const QString& path) {
    return readCityFileUpTo(path, kMaxCities);
}

CityFileRead readCityFileUpTo(const QString& path, std::size_t maxEntries) {
    CityFileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return result;
    result.opened = true;
    // One byte more than the limit tells a file past it, whatever its size says.
    const QByteArray bytes = file.read(kMaxCityFileBytes + 1);
    if (file.error() != QFileDevice::NoError) result.readError = file.errorString();
    if (bytes.size() > kMaxCityFileBytes) {
        result.tooLarge = true;
        return result;
    }
    result.catalogue = parseCityFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), maxEntries);
    return result;
}

StartingCatalogue readStartingCatalogue(const QString& folder, const CityFileReader& reader) {
    for (const QString& name : {kDefaultCityFile, kFullCityFile}) {
        const std::optional<QString> path = findCityFilePath(folder, name);
        StartingCatalogue starting{name, path ? reader(*path) : CityFileRead{}};
        if (starting.read.opened) return starting;
    }
    return {kFullCityFile, {}};
}

QString appendCityLine(const QString& path, const std::string& line) {
    // Held until the line is written whole, so that another writer's line
    // cannot go to the same place.
    const FolderLock lock(path);
    Descriptor file(::open(nativePath(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!file.valid()) return failure(path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return failure(path, errno);
    const off_t oldSize = info.st_size;
    char last = 0;
    std::string_view lastBytes;
    if (oldSize > 0) {
        const ssize_t n = ::pread(file.get(), &last, 1, oldSize - 1);
        if (n < 0) return failure(path, errno);
        lastBytes = std::string_view(&last, static_cast<std::size_t>(n));
    }
    const std::string tail = bytesToAppend(lastBytes, line);
    std::size_t written = 0;
    if (const int error = writeAllAt(file.get(), tail, oldSize, written)) {
        // A part-written line would corrupt the file: cut it off again.
        if (written > 0 && ::ftruncate(file.get(), oldSize) != 0) {
            //: %1 is a sentence saying the city file could not be written.
            return QCoreApplication::translate(
                       "crepusk::CityFile", "%1 The part of the line written could not be removed.")
                .arg(failure(path, error));
        }
        return failure(path, error);
    }
    if (const int error = file.close()) return failure(path, error);
    return {};
}

QString replaceCityFile(const QString& path, const std::string& bytes) {
    // Held until the stale temporaries are gone, so that another writer's
    // temporary file, still being written, is never taken for a stale one.
    const FolderLock lock(path);
    if (const int error = replaceFileWhole(path, bytes)) return failure(path, error);
    const QString written = QFile::decodeName(endOfLinks(nativePath(path)).path);
    removeStaleTemporaries(QFileInfo(written).path());
    return {};
}

}  // namespace crepusk
