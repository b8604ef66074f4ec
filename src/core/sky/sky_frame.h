// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The frame every body's place is given in: the Julian Day of a civil date,
// a place's clock on one day, Julian centuries from J2000.0, the obliquity of
// the ecliptic and the nutation (Meeus, Astronomical Algorithms, 2nd ed.,
// ch. 22, the series good to 0.5" in longitude and 0.1" in obliquity), the
// mean sidereal time at Greenwich (ch. 12) and the difference between
// Dynamical and Universal Time. The sun's theory (solar/solar_position.h) and
// the moon's (moon/lunar_position.h) share them.

#include "civil/civil_date.h"

namespace crepusk {

inline constexpr double kJ2000 = 2451545.0;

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
    // The clock minute (from the day's midnight) of a moment.
    double clockMinute(double julianDay) const {
        return (julianDay - midnight) * (24.0 * 60) + utcOffsetMinutes;
    }
};

// Julian centuries of 36525 days from J2000.0.
inline double julianCenturies(double julianDay) {
    return (julianDay - kJ2000) / 36525;
}

// The mean obliquity of the ecliptic, in degrees (ch. 22, 22.2).
double meanObliquityDegrees(double centuries);

// The mean sidereal time at Greenwich at the moment julianDay (Universal
// Time), in degrees, 0 <= result < 360 (ch. 12, 12.4).
double meanSiderealDegrees(double julianDay);

struct Nutation {
    double longitude = 0;  // degrees
    double obliquity = 0;  // degrees
};

// The nutation at centuries (Dynamical Time) from the four largest terms of
// ch. 22.
Nutation nutationAt(double centuries);

// Dynamical Time less Universal Time at the moment julianDay, in seconds
// (sky/delta_t.h).
double deltaTSecondsAt(double julianDay);

// A turn's worth of degrees: 0 <= result < 360.
double degreesInTurn(double degrees);

}  // namespace crepusk
