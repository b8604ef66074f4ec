#pragma once

// Reading and writing city files in a folder. The file formats are the core's
// (cities/city_file.h); this is the I/O, with the system's reasons for errors.

#include <QString>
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

struct CityFileRead {
    bool opened = false;  // false: the file could not be opened at all
    CityCatalogue catalogue;
    QString readError;  // set when reading failed after the file was opened
};

// Reads and parses a city file, keeping at most kMaxCities entries.
CityFileRead readCityFile(const QString& path);

// Appends line (Windows-1252 bytes, without line end) as a new last line,
// ending an unterminated last line first; creates the file when missing.
// Returns an error sentence naming the file and the system's reason, or an
// empty text on success.
QString appendCityLine(const QString& path, const std::string& line);

// Replaces the file at path with bytes atomically: on failure the old file
// stays whole. Returns an error sentence, or an empty text on success.
QString replaceCityFile(const QString& path, const std::string& bytes);

}  // namespace crepusk
