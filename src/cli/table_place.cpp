// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_place.h"

#include <algorithm>
#include <limits>

#include "cities/code_page.h"
#include "civil/longitude_check.h"
#include "civil/zone_table.h"
#include "cli/place_listing.h"
#include "cli/table_text.h"
#include "platform/city_store.h"
#include "platform/found_place.h"
#include "platform/place_lookup.h"
#include "platform/zone_dst_rule.h"
#include "sky/coordinate_text.h"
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
    QString tooLarge;  // the sentence for a file refused as too large, if any
    // The display names of the cities a bare name (no state or country)
    // fits, when it fits more than one and no display name equals it.
    QStringList candidates;
};

// The name part of a display name: the text before its first comma, trimmed.
QString namePart(const QString& displayName) {
    return displayName.left(displayName.indexOf(u',')).trimmed();
}

// The city whose display name equals name, ignoring case; failing that, the
// one city whose name without its state or country does, when only one
// does (the same line in both files counts once).
FoundCity findCity(const QString& folder, const QString& name) {
    FoundCity found;
    const QString wanted = name.trimmed();
    std::vector<CityEntry> bare;
    for (const QString& file : {kFullCityFile, kDefaultCityFile}) {
        const std::optional<QString> path = findCityFilePath(folder, file);
        if (!path) continue;
        // Every line is searched, not only the cities the window lists.
        const CityFileRead read = readCityFileUpTo(*path, std::numeric_limits<std::size_t>::max());
        found.anyFileOpened = found.anyFileOpened || read.opened;
        if (read.tooLarge) found.tooLarge = tooLargeText(file);
        for (const CityEntry& entry : read.catalogue.entries) {
            const QString display = utf8(cp1252ToUtf8(entry.displayName));
            if (display.compare(wanted, Qt::CaseInsensitive) == 0) {
                found.entry = entry;
                return found;
            }
            if (namePart(display).compare(wanted, Qt::CaseInsensitive) == 0 &&
                std::find(bare.begin(), bare.end(), entry) == bare.end()) {
                bare.push_back(entry);
            }
        }
    }
    if (bare.size() == 1) {
        found.entry = bare.front();
    } else {
        for (const CityEntry& entry : bare)
            found.candidates << utf8(cp1252ToUtf8(entry.displayName));
    }
    return found;
}

// The longitude as typed, for the check of its direction against the zone.
struct TypedLongitude {
    std::string degrees, minutes, direction;
};

// A place and what else its source says: the typed longitude, and the
// city's own zone id.
struct PlaceSource {
    ResolvedPlace resolved;
    TypedLongitude longitude;
    std::string zoneId;
};

// Job 1: the place typed as coordinates and a zone.
PlaceSource typedPlace(const TableOptions& options) {
    const TypedCoordinate& lat = *options.latitude;
    const TypedCoordinate& lon = *options.longitude;
    TablePlace place;
    place.latitude =
        coordinateText(lat.direction == "S", lat.degrees.toStdString(), lat.minutes.toStdString());
    place.longitude =
        coordinateText(lon.direction == "E", lon.degrees.toStdString(), lon.minutes.toStdString());
    place.zoneEntry = options.zoneEntry->toStdString();
    place.name = coordinatesText(place);
    place.dst = DstMode::Auto;
    PlaceSource source;
    source.resolved.place = place;
    source.longitude = {lon.degrees.toStdString(), lon.minutes.toStdString(),
                        lon.direction.toStdString()};
    return source;
}

// The city entry the options name, or the default place's; else why not.
std::optional<CityEntry> cityEntry(const TableOptions& options, const QString& cityFolder,
                                   QString& error) {
    if (options.city) {
        const FoundCity found = findCity(cityFolder, *options.city);
        if (!found.anyFileOpened) {
            error = TableText::tr("no city file (CITIES.TXT, city.txt) could be opened in %1")
                        .arg(cityFolder);
        } else if (!found.candidates.isEmpty()) {
            error = TableText::tr("\"%1\" names %n cities: %2; give one with its state or country",
                                  nullptr, static_cast<int>(found.candidates.size()))
                        .arg(*options.city, found.candidates.join("; "));
        } else if (!found.entry) {
            error = found.tooLarge.isEmpty()
                        ? TableText::tr("no city \"%1\" in CITIES.TXT or city.txt in %2")
                              .arg(*options.city, cityFolder)
                        : TableText::tr("no city \"%1\" in CITIES.TXT or city.txt in %2: %3")
                              .arg(*options.city, cityFolder, found.tooLarge);
        }
        return found.entry;
    }
    const StartingCatalogue starting = readStartingCatalogue(cityFolder);
    if (!starting.read.opened) {
        error = TableText::tr("there is no default place: no city file could be opened in %1")
                    .arg(cityFolder);
        return std::nullopt;
    }
    if (starting.read.tooLarge) {
        error = TableText::tr("there is no default place: %1").arg(tooLargeText(starting.fileName));
        return std::nullopt;
    }
    if (starting.read.catalogue.entries.empty()) {
        error = TableText::tr("there is no default place: %1 in %2 lists no city")
                    .arg(starting.fileName, cityFolder);
        return std::nullopt;
    }
    return starting.read.catalogue.entries.front();
}

// Job 2: the place of a city of the city files, or the default place.
PlaceSource cityPlace(const TableOptions& options, const QString& cityFolder) {
    PlaceSource source;
    const std::optional<CityEntry> entry = cityEntry(options, cityFolder, source.resolved.error);
    if (!entry) return source;
    ResolvedPlace& resolved = source.resolved;
    resolved.place = placeOfCity(*entry);
    const CityFields fields = readFixedColumns(entry->dataPart);
    if (zoneNumberOfCode(fields.zoneCode) == 0) {
        resolved.warnings.append(
            TableText::tr("the zone code \"%1\" of %2 is not in the zone list; %3 is used, as in "
                          "the window")
                .arg(utf8(cp1252ToUtf8(fields.zoneCode)), utf8(resolved.place->name),
                     utf8(resolved.place->zoneEntry)));
    }
    source.zoneId = cp1252ToUtf8(readZoneId(entry->dataPart));
    source.longitude = {cp1252ToUtf8(fields.longDeg), cp1252ToUtf8(fields.longMin),
                        cp1252ToUtf8(fields.longDir)};
    return source;
}

// Job 2b: the best-ranked place of the gazetteer for --place; the others
// it passed over (up to four) are named as warnings, so the user can narrow
// the text.
PlaceSource gazetteerPlace(const TableOptions& options) {
    constexpr std::size_t kNamed = 5;
    PlaceSource source;
    ResolvedPlace& resolved = source.resolved;
    const std::vector<GazetteerRecord> found = systemPlaces().find(*options.place, kNamed);
    if (found.empty()) {
        resolved.error = TableText::tr("no place \"%1\" among the %n places of the gazetteer",
                                       nullptr, static_cast<int>(systemPlaces().size()))
                             .arg(*options.place);
        return source;
    }
    const GazetteerRecord& best = found.front();
    const FoundPlace place = foundPlaceOf(best, options.first.year);
    if (!place.zoneKnown) {
        resolved.error = TableText::tr(
                             "the time zone \"%1\" of %2 is not in this computer's time-zone "
                             "database")
                             .arg(utf8(best.zoneId), placeSummary(best));
        return source;
    }
    resolved.place = tablePlaceOf(place);
    source.zoneId = best.zoneId;
    if (found.size() > 1) {
        resolved.warnings.append(
            TableText::tr("\"%1\" names more than one place; this table is for %2; narrow it as in "
                          "--place \"NAME, STATE\" or --list-places")
                .arg(*options.place, placeSummary(best)));
        for (std::size_t i = 1; i < found.size(); ++i) {
            resolved.warnings.append(TableText::tr("also %1").arg(placeSummary(found[i])));
        }
    }
    return source;
}

// Job 3: the daylight-saving rule that "auto" follows: --tz, else the city's
// zone id. False when --tz names no zone the system knows (the error is set).
bool applyZoneRule(const TableOptions& options, const std::string& cityZoneId,
                   ResolvedPlace& resolved) {
    if (options.zoneId) {
        resolved.rule = ZoneDaylightSavingRule::find(options.zoneId->toStdString());
        if (!resolved.rule) {
            resolved.error =
                TableText::tr(
                    "the time zone \"%1\" (--tz) is not in this computer's time-zone database")
                    .arg(*options.zoneId);
            return false;
        }
    } else if (!cityZoneId.empty()) {
        resolved.rule = ZoneDaylightSavingRule::find(cityZoneId);
        if (!resolved.rule) {
            resolved.warnings.append(
                TableText::tr("the time zone \"%1\" of %2 is not in this computer's time-zone "
                              "database; daylight saving follows the rule of the United States")
                    .arg(utf8(cityZoneId), utf8(resolved.place->name)));
        }
    }
    resolved.place->rule = resolved.rule.get();
    return true;
}

}  // namespace

ResolvedPlace resolvePlace(const TableOptions& options, const QString& cityFolder) {
    const bool typed = options.latitude && options.longitude && options.zoneEntry;
    PlaceSource source = typed           ? typedPlace(options)
                         : options.place ? gazetteerPlace(options)
                                         : cityPlace(options, cityFolder);
    ResolvedPlace& resolved = source.resolved;
    if (!resolved.place) return resolved;
    if (options.dst) resolved.place->dst = *options.dst;
    if (!applyZoneRule(options, source.zoneId, resolved)) {
        resolved.place.reset();
        return resolved;
    }
    const TypedLongitude& lon = source.longitude;
    if (const auto warning = longitudeZoneWarning(lon.degrees, lon.minutes, lon.direction,
                                                  resolved.place->zoneEntry)) {
        resolved.warnings.append(utf8(*warning));
    }
    return resolved;
}

}  // namespace crepusk
