#include "cli/table_place.h"

#include "app/city_store.h"
#include "app/zone_dst_rule.h"
#include "cities/code_page.h"
#include "solar/coordinate_text.h"
#include "solar/longitude_check.h"
#include "solar/zone_table.h"
#include "tables/city_place.h"
#include "tables/table_text.h"

namespace crepusk {

namespace {

QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

struct FoundCity {
    std::optional<CityEntry> entry;
    bool anyFileOpened = false;
};

FoundCity findCity(const QString& folder, const QString& name) {
    FoundCity found;
    const QString wanted = name.trimmed();
    for (const QString& file : {kFullCityFile, kDefaultCityFile}) {
        const std::optional<QString> path = findCityFilePath(folder, file);
        if (!path) continue;
        const CityFileRead read = readCityFile(*path);
        found.anyFileOpened = found.anyFileOpened || read.opened;
        for (const CityEntry& entry : read.catalogue.entries) {
            if (utf8(cp1252ToUtf8(entry.displayName)).compare(wanted, Qt::CaseInsensitive) == 0) {
                found.entry = entry;
                return found;
            }
        }
    }
    return found;
}

}  // namespace

ResolvedPlace resolvePlace(const TableOptions& options, const QString& cityFolder) {
    ResolvedPlace resolved;
    std::string longDeg, longMin, longDir;
    std::string cityZoneId;
    if (options.latitude && options.longitude && options.zoneEntry) {
        const TypedCoordinate& lat = *options.latitude;
        const TypedCoordinate& lon = *options.longitude;
        TablePlace place;
        place.latitude = coordinateText(lat.direction == "S", lat.degrees.toStdString(),
                                        lat.minutes.toStdString());
        place.longitude = coordinateText(lon.direction == "E", lon.degrees.toStdString(),
                                         lon.minutes.toStdString());
        place.zoneEntry = options.zoneEntry->toStdString();
        place.name = coordinatesText(place);
        place.dst = DstMode::Auto;
        resolved.place = place;
        longDeg = lon.degrees.toStdString();
        longMin = lon.minutes.toStdString();
        longDir = lon.direction.toStdString();
    } else {
        std::optional<CityEntry> entry;
        if (options.city) {
            const FoundCity found = findCity(cityFolder, *options.city);
            if (!found.anyFileOpened) {
                resolved.error =
                    QString("no city file (CITIES.TXT, city.txt) could be opened in %1")
                        .arg(cityFolder);
                return resolved;
            }
            if (!found.entry) {
                resolved.error = QString("no city \"%1\" in CITIES.TXT or city.txt in %2")
                                     .arg(*options.city, cityFolder);
                return resolved;
            }
            entry = found.entry;
        } else {
            QString fileName = kDefaultCityFile;
            std::optional<QString> path = findCityFilePath(cityFolder, kDefaultCityFile);
            CityFileRead read = path ? readCityFile(*path) : CityFileRead{};
            if (!read.opened) {
                fileName = kFullCityFile;
                path = findCityFilePath(cityFolder, kFullCityFile);
                read = path ? readCityFile(*path) : CityFileRead{};
            }
            if (!read.opened) {
                resolved.error =
                    QString("there is no default place: no city file could be opened in %1")
                        .arg(cityFolder);
                return resolved;
            }
            if (read.catalogue.entries.empty()) {
                resolved.error = QString("there is no default place: %1 in %2 lists no city")
                                     .arg(fileName, cityFolder);
                return resolved;
            }
            entry = read.catalogue.entries.front();
        }
        resolved.place = placeOfCity(*entry);
        const CityFields fields = readFixedColumns(entry->dataPart);
        if (zoneNumberOfCode(fields.zoneCode) == 0) {
            resolved.warnings.append(
                QString("the zone code \"%1\" of %2 is not in the zone list; %3 is used, as in "
                        "the window")
                    .arg(utf8(cp1252ToUtf8(fields.zoneCode)), utf8(resolved.place->name),
                         utf8(resolved.place->zoneEntry)));
        }
        cityZoneId = cp1252ToUtf8(readZoneId(entry->dataPart));
        longDeg = cp1252ToUtf8(fields.longDeg);
        longMin = cp1252ToUtf8(fields.longMin);
        longDir = cp1252ToUtf8(fields.longDir);
    }
    if (options.dst) resolved.place->dst = *options.dst;
    if (options.zoneId) {
        resolved.rule = ZoneDaylightSavingRule::find(options.zoneId->toStdString());
        if (!resolved.rule) {
            resolved.place.reset();
            resolved.error =
                QString("the time zone \"%1\" (--tz) is not in this computer's time-zone database")
                    .arg(*options.zoneId);
            return resolved;
        }
    } else if (!cityZoneId.empty()) {
        resolved.rule = ZoneDaylightSavingRule::find(cityZoneId);
        if (!resolved.rule) {
            resolved.warnings.append(
                QString("the time zone \"%1\" of %2 is not in this computer's time-zone "
                        "database; daylight saving follows the rule of the United States")
                    .arg(utf8(cityZoneId), utf8(resolved.place->name)));
        }
    }
    resolved.place->rule = resolved.rule.get();
    if (const auto warning =
            longitudeZoneWarning(longDeg, longMin, longDir, resolved.place->zoneEntry)) {
        resolved.warnings.append(utf8(*warning));
    }
    return resolved;
}

}  // namespace crepusk
