/*
 * Turns a city entry's fixed columns into a TablePlace. The name and the coordinates are recoded
 * from code page 1252 to UTF-8. The coordinates become signed "degrees.minutes" text, the zone
 * becomes an entry of zoneEntries(), and DST becomes Auto or Off.
 */
#include "tables/city_place.h"

#include "cities/code_page.h"
#include "solar/zone_table.h"

namespace crepusk {

namespace {

std::string minutesText(const std::string& text) {
    // One minute digit gets a leading zero, so "5" becomes "05" and the text "40.05" is read as
    // 40°5′ rather than 40°50′.
    return text.size() == 1 ? "0" + text : text;
}

std::string engineText(bool negative, const std::string& degrees, const std::string& minutes) {
    return cp1252ToUtf8((negative ? "-" : "") + degrees + "." + minutesText(minutes));
}

}  // namespace

TablePlace placeOfCity(const CityEntry& entry) {
    const CityFields fields = readFixedColumns(entry.dataPart);
    TablePlace place;
    place.name = cp1252ToUtf8(entry.displayName);
    place.latitude = engineText(fields.latDir == "S", fields.latDeg, fields.latMin);
    // South latitudes and east longitudes take the minus sign.
    place.longitude = engineText(fields.longDir == "E", fields.longDeg, fields.longMin);
    const int zone = zoneNumberOfCode(fields.zoneCode);
    // Zone numbers count from 1; a number of 0 or below falls back to the first entry.
    place.zoneEntry = std::string(zoneEntries()[static_cast<std::size_t>(zone > 0 ? zone - 1 : 0)]);
    place.dst = fields.autoDst ? DstMode::Auto : DstMode::Off;
    return place;
}

}  // namespace crepusk
