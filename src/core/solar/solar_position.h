// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the sun stands: its apparent place from the solar theory of
// Meeus, Astronomical Algorithms (2nd ed., 1998), ch. 25 (the sun's mean
// longitude and anomaly, the equation of the centre, the apparent longitude
// with the nutation in longitude and the aberration, the obliquity with its
// nutation), good to about 0.01 degree over 1900-2100, and the apparent
// sidereal time of ch. 12. Times are taken as Universal Time and used for
// Dynamical Time too: the difference (about 69 s in 2026) moves the sun by
// under 0.001 degree. Geometric positions: no refraction.

#include "sky/sky_frame.h"
#include "sky/sky_position.h"

namespace crepusk {

// The sun's apparent ecliptic longitude (degrees, 0..360) and its distance
// (astronomical units) at the moment julianDay (Universal Time).
struct SunEcliptic {
    double longitude = 0;
    double distance = 1;
};
SunEcliptic sunEclipticAt(double julianDay);

struct SunPlace {
    double rightAscension = 0;  // radians
    double declination = 0;     // radians
    double siderealTime = 0;    // apparent sidereal time at Greenwich, radians
};

// The sun's apparent place at the moment julianDay (Universal Time).
SunPlace sunPlaceAt(double julianDay);

// The sun seen from latitudeDeg (north positive) and longitudeEastDeg (east
// positive) at the moment julianDay.
SunPosition sunPositionAt(double julianDay, double latitudeDeg, double longitudeEastDeg);

}  // namespace crepusk
