// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the sun or the moon stands in a place's sky at a moment, and the
// shadow the sun casts. The sun's place is the solar theory of
// solar/solar_position.h (Meeus ch. 25, the sidereal time of ch. 12); the
// moon's is the lunar theory of moon/lunar_position.h (Meeus ch. 47) seen
// from the place with its parallax (ch. 40), so both are topocentric to the
// precision that matters (the sun's parallax is under 0.003 degree).
// Altitudes are given both geometric and with the standard refraction of
// sky/refraction.h. The almanac method has no position of its own.

#include <cstdint>
#include <optional>
#include <string_view>

#include "tables/day_table.h"

namespace crepusk {

enum class Body { Sun, Moon };

// "sun", "moon": the names the command line and the machine formats use.
std::string_view bodyName(Body body);

struct BodyPosition {
    double altitude = 0;           // degrees, with standard refraction (as seen)
    double geometricAltitude = 0;  // degrees, without refraction
    double azimuth = 0;            // degrees from true north through east, 0 <= azimuth < 360
};

// A place's coordinates in degrees, north and east positive.
struct GeoPoint {
    double latitudeDeg = 0;
    double longitudeEastDeg = 0;
};

// The coordinates of a table's place, read from its engine texts as the
// methods read them (north and west positive there). Not-a-number
// coordinates stay not a number.
GeoPoint geoPointOf(const TablePlace& place);

// The Julian Day of a moment given in seconds since 1970-01-01T00:00Z.
inline double julianDayOfUtcSeconds(std::int64_t utcSeconds) {
    return 2440587.5 + static_cast<double>(utcSeconds) / 86400.0;
}

// The body's position at the moment julianDay (Universal Time) seen from
// point. A point that is not a number gives not-a-number altitudes and
// azimuth.
BodyPosition bodyPositionAt(Body body, double julianDay, GeoPoint point);

// The length in metres of the shadow that a vertical object objectHeightMetres
// tall casts on level ground with the sun at altitudeDeg (as seen, with
// refraction): height / tan(altitude) (Meeus has no chapter for it; it is
// the right triangle of the object and its shadow). Nothing while the sun's
// centre is not above the horizon (altitude 0 or below, or not a number) or
// for a height that is not a positive number.
std::optional<double> shadowLength(double objectHeightMetres, double altitudeDeg);

}  // namespace crepusk
