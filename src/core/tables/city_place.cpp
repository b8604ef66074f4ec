// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/city_place.h"

#include "cities/code_page.h"
#include "civil/zone_table.h"
#include "sky/coordinate_text.h"

namespace crepusk {

// Builds a table place from a city entry's fixed columns. The name and coordinate texts are
// converted from code page 1252 to UTF-8, and "S" and "E" mark the negated hemispheres. autoDst
// picks automatic or no daylight saving.
TablePlace placeOfCity(const CityEntry& entry) {
    const CityFields fields = readFixedColumns(entry.dataPart);
    TablePlace place;
    place.name = cp1252ToUtf8(entry.displayName);
    place.latitude = coordinateText(fields.latDir == "S", cp1252ToUtf8(fields.latDeg),
                                    cp1252ToUtf8(fields.latMin));
    place.longitude = coordinateText(fields.longDir == "E", cp1252ToUtf8(fields.longDeg),
                                     cp1252ToUtf8(fields.longMin));
    const int zone = zoneNumberOfCode(fields.zoneCode);
    // A positive zone number n picks entry n - 1; zero or below picks the first entry.
    place.zoneEntry = std::string(zoneEntries()[static_cast<std::size_t>(zone > 0 ? zone - 1 : 0)]);
    place.dst = fields.autoDst ? DstMode::Auto : DstMode::Off;
    return place;
}

}  // namespace crepusk
