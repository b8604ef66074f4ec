// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The direction and the distance from one point of the earth to another,
// taken on a sphere: the initial bearing of the great circle through them,
// as a sight line from the first point leaves it, and the length of that arc.
// The earth's flattening moves a bearing by under 0.2 degree at the
// distances a landmark is seen across.

#include <optional>

namespace crepusk {

// Coordinates in degrees, north and east positive; any longitude is read
// modulo 360.
struct EarthPoint {
    double latitudeDeg = 0;
    double longitudeEastDeg = 0;
};

// The initial great-circle bearing from `from` to `to`, degrees from true
// north through east, 0 <= bearing < 360. From the four-part formula of
// spherical trigonometry (Smart, Textbook on Spherical Astronomy, 6th ed.,
// ch. 1, sec. 11): tan B = sin dL cos phi2 / (cos phi1 sin phi2 -
// sin phi1 cos phi2 cos dL). Nothing when the points coincide or are
// antipodal (every direction leads there), within 50 metres, or when a
// coordinate is not a finite number or a latitude lies beyond +-90.
std::optional<double> initialBearingDeg(EarthPoint from, EarthPoint to);

// The great-circle distance in kilometres on a sphere of 6371 km radius, by
// the haversine formula (R. W. Sinnott, "Virtues of the Haversine", Sky and
// Telescope 68, 2, 1984, p. 159). Not a number for coordinates that are not
// finite.
double greatCircleKm(EarthPoint from, EarthPoint to);

}  // namespace crepusk
