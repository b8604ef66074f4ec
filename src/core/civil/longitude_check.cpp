// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil/longitude_check.h"

#include <cmath>

#include "civil/packed_number.h"
#include "civil/zone_table.h"

namespace crepusk {

namespace {

// Longitudes here are in minutes of arc, east positive: 21600 to a full turn.
constexpr double kFullCircle = 360 * 60;  // in minutes of arc
constexpr double kHalfCircle = kFullCircle / 2;
constexpr double kFarFromMeridian = 30 * 60;
constexpr double kNearMeridian = 15 * 60;

// The distance between two longitudes in minutes of arc, 0..180 degrees.
double arcBetween(double a, double b) {
    // The rest of the circle past 180 degrees is the shorter way round: 170° E and 170° W differ
    // by 340 degrees, a distance of 20.
    const double d = std::fmod(std::fabs(a - b), kFullCircle);
    return d > kHalfCircle ? kFullCircle - d : d;
}

std::string twoDigits(long value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(text.begin(), '0');
    return text;
}

// A longitude in minutes of arc, east positive, within half a turn:
// "75° W", "82°30′ E", "0°", "180°".
std::string meridianText(double arcMinutes) {
    // remainder brings the value into -180..180 degrees; -180 and 180 are the same meridian, so it
    // is printed as "180°".
    double m = std::remainder(arcMinutes, kFullCircle);
    if (m == -kHalfCircle) m = kHalfCircle;
    // Rounding to whole arc minutes before the split keeps 59.6′ from printing as "0°60′".
    const long magnitude = std::lround(std::fabs(m));
    std::string text = std::to_string(magnitude / 60) + "°";
    if (magnitude % 60 != 0) text += twoDigits(magnitude % 60) + "′";
    // The meridians 0 and 180 degrees lie on both sides, so they get no direction letter.
    if (magnitude != 0 && magnitude != static_cast<long>(kHalfCircle)) {
        text += m > 0 ? " E" : " W";
    }
    return text;
}

// The zone's standard offset in minutes of time from its entry.
double offsetMinutes(std::string_view zoneEntry) {
    const double packed = zoneOffsetOf(zoneEntry);
    // The 0.00005 lifts offsets such as 3.3, held slightly below that value, over the boundary so
    // the minutes come out 30, not 29: -3.3 gives -(3 * 60 + 30) = -210.
    const double magnitude = std::fabs(packed) + 0.00005;
    const double hours = std::floor(magnitude);
    const double minutes = std::floor((magnitude - hours) * 100);
    return (packed < 0 ? -1 : 1) * (hours * 60 + minutes);
}

}  // namespace

std::optional<LongitudeMismatch> longitudeZoneMismatch(std::string_view longDeg,
                                                       std::string_view longMin,
                                                       std::string_view longDir,
                                                       std::string_view zoneEntry) {
    // An entry without " (" is taken as no zone chosen; the zone's name runs up to this point.
    const std::size_t nameEnd = zoneEntry.find(" (");
    if (nameEnd == std::string_view::npos) return std::nullopt;
    const double degrees = std::fabs(readLeadingNumber(longDeg));
    const double minutes = std::fabs(readLeadingNumber(longMin));
    // Non-finite or very large values give nothing, so fmod and lround below never get them; a
    // text too long for a double reads as infinity.
    if (!std::isfinite(degrees) || !std::isfinite(minutes) || degrees > 1e6 || minutes > 1e6) {
        return std::nullopt;
    }
    // Only exactly "E" is east; "e", "" or any other text counts as west.
    const bool east = longDir == "E";
    const double magnitude = degrees * 60 + minutes;
    const double longitude = east ? magnitude : -magnitude;
    // One minute of time is fifteen minutes of arc.
    const double meridian = offsetMinutes(zoneEntry) * 15;

    const double distance = arcBetween(longitude, meridian);
    // Both must hold to warn: more than 30 degrees off the meridian, and the mirrored longitude
    // within 15. 74°00′ E against Eastern Time lies 8940′, 149 degrees, away, while 74° W is 1
    // degree off, so it warns.
    if (distance <= kFarFromMeridian || arcBetween(-longitude, meridian) > kNearMeridian) {
        return std::nullopt;
    }
    // The longitude is shown from the floors of the typed numbers, so 74.9 degrees shows as 74°.
    const long wholeDegrees = static_cast<long>(std::floor(degrees));
    const long wholeMinutes = static_cast<long>(std::floor(minutes));
    return LongitudeMismatch{
        std::to_string(wholeDegrees) + "°" + twoDigits(wholeMinutes) + "′ " + (east ? "E" : "W"),
        std::lround(distance / 60), std::string(zoneEntry.substr(0, nameEnd)),
        meridianText(meridian), east ? "W" : "E"};
}

std::optional<std::string> longitudeZoneWarning(std::string_view longDeg, std::string_view longMin,
                                                std::string_view longDir,
                                                std::string_view zoneEntry) {
    const auto m = longitudeZoneMismatch(longDeg, longMin, longDir, zoneEntry);
    if (!m) return std::nullopt;
    return m->longitude + " is " + std::to_string(m->distanceDeg) + "° from the meridian of " +
           m->zoneName + " (" + m->meridian + "): is the direction " + m->suggestedDir + "?";
}

}  // namespace crepusk
