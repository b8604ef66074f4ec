// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/body_position.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "civil/packed_number.h"
#include "moon/lunar_position.h"
#include "sky/refraction.h"
#include "solar/solar_position.h"

namespace crepusk {

// Turns a table's place into decimal coordinates and finds where the sun or the moon stands at a
// Julian Day. The sun comes from sunPositionAt; the moon comes from its geocentric place, which a
// MoonObserver turns into local altitude and azimuth with the apparent sidereal time. Either body
// then gets the same refraction.
std::string_view bodyName(Body body) {
    return body == Body::Moon ? "moon" : "sun";
}

GeoPoint geoPointOf(const TablePlace& place) {
    // West positive in the place's text, east positive here; within half a
    // turn of Greenwich, as the methods read a longitude.
    return {DegMinToDecimal(readLeadingNumberGeneral(place.latitude)),
            std::remainder(-DegMinToDecimal(readLeadingNumberGeneral(place.longitude)), 360.0)};
}

BodyPosition bodyPositionAt(Body body, double julianDay, GeoPoint point) {
    // Infinities are caught as well as not a number, and all three fields, azimuth too, come back
    // not a number without running either theory.
    if (!std::isfinite(point.latitudeDeg) || !std::isfinite(point.longitudeEastDeg) ||
        !std::isfinite(julianDay)) {
        constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
        return {kNaN, kNaN, kNaN};
    }
    BodyPosition position;
    if (body == Body::Sun) {
        const SunPosition sun = sunPositionAt(julianDay, point.latitudeDeg, point.longitudeEastDeg);
        position.geometricAltitude = sun.altitude;
        position.azimuth = sun.azimuth;
    } else {
        const MoonPlace moon = moonPlaceAt(julianDay);
        const MoonObserver observer(point.latitudeDeg, point.longitudeEastDeg);
        const MoonObserver::Seen seen =
            observer.see(moon.rightAscension, moon.declination, moon.distance,
                         apparentSiderealDegrees(julianDay));
        position.geometricAltitude = seen.altitude;
        position.azimuth = seen.azimuth;
    }
    position.altitude = refractedAltitude(position.geometricAltitude);
    return position;
}

std::optional<double> shadowLength(double objectHeightMetres, double altitudeDeg) {
    // The negated comparisons also reject not a number.
    if (!(altitudeDeg > 0) || !(objectHeightMetres > 0) || !std::isfinite(objectHeightMetres)) {
        return std::nullopt;
    }
    // Altitudes above 90 are clamped. A 2 m object at 30 degrees casts 2 / tan(30°) ≈ 3.46 m, and
    // at 45 degrees exactly 2 m.
    return objectHeightMetres / std::tan(std::min(altitudeDeg, 90.0) * std::numbers::pi / 180);
}

}  // namespace crepusk
