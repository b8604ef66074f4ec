// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/found_place.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <cstdlib>

#include "civil/zone_table.h"
#include "sky/coordinate_text.h"

namespace crepusk {

namespace {

struct Rounded {
    std::string degrees, minutes;
};

// Rounding the total minutes carries into the degrees: 52.9999 gives 3180 minutes, so "53" and
// "0". The sign is dropped and kept by the caller as N/S or E/W.
Rounded roundedToMinutes(double degrees) {
    const long total = std::lround(std::fabs(degrees) * 60.0);
    return {std::to_string(total / 60), std::to_string(total % 60)};
}

// The zone's offset from UTC in whole minutes, read at local noon on the 15th of that month of the
// given year.
int offsetAt(const QTimeZone& zone, int year, int month) {
    return zone.offsetFromUtc(QDateTime(QDate(year, month, 15), QTime(12, 0), zone)) / 60;
}

// Signed hours and two-digit minutes: 345 gives "+5:45", -570 gives "-9:30", 0 gives "+0:00".
std::string offsetText(int minutes) {
    const int size = std::abs(minutes);
    const std::string mm = std::to_string(size % 60);
    return (minutes < 0 ? "-" : "+") + std::to_string(size / 60) + ":" +
           (mm.size() < 2 ? "0" + mm : mm);
}

}  // namespace

FoundPlace foundPlaceOf(const GazetteerRecord& gazetteer, int year) {
    FoundPlace place;
    CityRecord& record = place.record;
    record.name = gazetteer.name;
    // The region keeps its leading blank so that displayNameOf's "," makes "Name, Country".
    record.region = gazetteer.country.empty() ? std::string() : " " + gazetteer.country;
    const Rounded lat = roundedToMinutes(gazetteer.latitudeDeg);
    const Rounded lon = roundedToMinutes(gazetteer.longitudeDeg);
    record.latDir = gazetteer.latitudeDeg < 0 ? "S" : "N";
    record.latDeg = zeroFill(lat.degrees, 2);
    record.latMin = zeroFill(lat.minutes, 2);
    record.longDir = gazetteer.longitudeDeg < 0 ? "W" : "E";
    record.longDeg = zeroFill(lon.degrees, 3);
    record.longMin = zeroFill(lon.minutes, 2);
    record.zoneId = gazetteer.zoneId;

    const QTimeZone zone(QByteArray::fromStdString(gazetteer.zoneId));
    // An empty or unknown zone id returns here, with standardOffsetMinutes and zoneNumber left 0.
    place.zoneKnown = !gazetteer.zoneId.empty() && zone.isValid();
    if (!place.zoneKnown) return place;
    const int january = offsetAt(zone, year, 1);
    const int july = offsetAt(zone, year, 7);
    // The smaller offset is standard time in either hemisphere: a zone at +660 in January and +600
    // in July gets +600.
    place.standardOffsetMinutes = std::min(january, july);
    record.autoDst = january != july;
    const auto& entries = zoneEntries();
    // The first entry with the standard offset wins; zoneNumber is its index plus one, so 0 can
    // mean that no entry matched.
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (zoneOffsetMinutes(zoneOffsetOf(entries[k])) == place.standardOffsetMinutes) {
            place.zoneNumber = static_cast<int>(k) + 1;
            record.zoneCode = zoneCodeOf(entries[k]);
            break;
        }
    }
    return place;
}

std::string displayNameOf(const FoundPlace& place) {
    return place.record.name + (place.record.region.empty() ? "" : "," + place.record.region);
}

TablePlace tablePlaceOf(const FoundPlace& found) {
    const CityRecord& record = found.record;
    TablePlace place;
    place.name = displayNameOf(found);
    place.latitude = coordinateText(record.latDir == "S", record.latDeg, record.latMin);
    place.longitude = coordinateText(record.longDir == "E", record.longDeg, record.longMin);
    // A known zoneNumber indexes the table back (1-based); otherwise an entry is built from the
    // zone id and the offset text, such as "Asia/Kathmandu ()  +5:45".
    place.zoneEntry =
        found.zoneNumber > 0
            ? std::string(zoneEntries()[static_cast<std::size_t>(found.zoneNumber - 1)])
            : record.zoneId + " ()  " + offsetText(found.standardOffsetMinutes);
    place.dst = record.autoDst ? DstMode::Auto : DstMode::Off;
    return place;
}

}  // namespace crepusk
