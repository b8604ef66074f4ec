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

#include "solar/civil_date.h"

namespace crepusk {

// The Julian Day of 0h Universal Time on a civil date (proleptic Gregorian).
double julianDayAtMidnight(CivilDate date);

// A place's clock on one civil day: turns a clock minute counted from the
// day's midnight into the moment it names.
struct DayClock {
    double midnight = 0;       // Julian Day of the date's 0h Universal Time
    int utcOffsetMinutes = 0;  // the clock's offset east of UTC
    double julianDay(double clockMinute) const {
        return midnight + (clockMinute - utcOffsetMinutes) / (24.0 * 60);
    }
};

struct SunPlace {
    double rightAscension = 0;  // radians
    double declination = 0;     // radians
    double siderealTime = 0;    // apparent sidereal time at Greenwich, radians
};

// The sun's apparent place at the moment julianDay (Universal Time).
SunPlace sunPlaceAt(double julianDay);

struct SunPosition {
    double altitude = 0;   // degrees above the horizon (negative below)
    double azimuth = 0;    // degrees from true north through east, 0 <= azimuth < 360
    double hourAngle = 0;  // degrees west of the meridian, -180 < hourAngle <= 180
};

// The sun seen from latitudeDeg (north positive) and longitudeEastDeg (east
// positive) at the moment julianDay.
SunPosition sunPositionAt(double julianDay, double latitudeDeg, double longitudeEastDeg);

}  // namespace crepusk
