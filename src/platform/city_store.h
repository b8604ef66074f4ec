// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and writing city files in a folder. The file formats are the core's
// (cities/city_file.h); this is the I/O, with the system's reasons for errors.

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "cities/city_file.h"

namespace crepusk {

// The names of the city files. Names are matched ignoring case, so the
// default file read as "city.txt" is the one that "City.txt" replaces.
inline const QString kFullCityFile = QStringLiteral("CITIES.TXT");
inline const QString kDefaultCityFile = QStringLiteral("city.txt");
// The name a new default file is created with.
inline const QString kNewDefaultCityFile = QStringLiteral("City.txt");

// The file in folder whose name matches name ignoring case.
std::optional<QString> findCityFilePath(const QString& folder, const QString& name);

// The largest city file read: 64 MiB, some 1.3 million cities. A larger
// file is refused whole rather than read into memory.
inline constexpr qint64 kMaxCityFileBytes = qint64{64} * 1024 * 1024;

struct CityFileRead {
    bool opened = false;    // false: the file could not be opened at all
    bool tooLarge = false;  // opened, but larger than kMaxCityFileBytes: nothing read
    CityCatalogue catalogue;
    QString readError;  // set when reading failed after the file was opened
};

// The sentence for a file refused as too large, naming it:
//   CITIES.TXT is larger than 64 MB, more than a city file may hold; it was not read.
QString tooLargeText(const QString& fileName);

// Reads and parses a city file, keeping at most kMaxCities entries, as the
// window lists them.
CityFileRead readCityFile(const QString& path);

// The same, keeping at most maxEntries entries (SIZE_MAX: every one).
CityFileRead readCityFileUpTo(const QString& path, std::size_t maxEntries);

// Reads a city file at a path; readCityFile, or a stand-in in tests.
using CityFileReader = std::function<CityFileRead(const QString& path)>;

// The catalogue both programs start from: the default file of folder, else
// the full file when the default cannot be opened. fileName names the file
// that was read; when neither opened it is the full file's name and
// read.opened is false.
struct StartingCatalogue {
    QString fileName;
    CityFileRead read;
};
StartingCatalogue readStartingCatalogue(const QString& folder,
                                        const CityFileReader& reader = readCityFile);

// Both writers return an empty text on success, else one sentence that names
// the file once and gives the system's reason in its own words:
//   Could not write the city file "/home/u/city.txt": Permission denied.
// ("No space left on device", "File too large", "Is a directory", ...).

// Appends line (Windows-1252 bytes, without line end) as a new last line,
// ending an unterminated last line first; creates the file when missing. A
// line written in part is cut off again. Both writers hold the folder's lock
// (folder_lock.h) while they write, so writers in several programs at once
// lose no line and no file.
QString appendCityLine(const QString& path, const std::string& line);

// Replaces the file at path with bytes atomically: on failure the old file
// stays whole. A file the user may not write is refused even where its
// folder would allow the replacement; links are followed to the file they
// lead to. The new file keeps the old one's permissions. After a successful
// replacement, temporary files that an earlier one cut short left in that
// file's folder (".city.txt.XXXXXX", ".CITIES.TXT.XXXXXX") are removed.
QString replaceCityFile(const QString& path, const std::string& bytes);

}  // namespace crepusk
