// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/sky_frame.h"

#include "sky/delta_t.h"

#include <cmath>
#include <numbers>

namespace crepusk {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

double degreesInTurn(double degrees) {
    // floor keeps the result non-negative where fmod would keep the sign: -30 gives 330.
    const double d = degrees - 360 * std::floor(degrees / 360);
    return d >= 360 ? 0 : d;  // a hair below 0 can round up to a whole turn
}

double julianDayAtMidnight(CivilDate date) {
    // Meeus ch. 7, for the Gregorian calendar; QDate's years (no year 0) are
    // astronomical years less one before year 1.
    double year = date.year < 0 ? date.year + 1 : date.year;
    double month = date.month;
    // January and February count as months 13 and 14 of the year before. For 2000-01-01 this gives
    // year 1999, month 13, b = 2 - 19 + 4 = -13, and the result is 2451544.5.
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const double a = std::floor(year / 100);
    const double b = 2 - a + std::floor(a / 4);
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + date.day + b -
           1524.5;
}

double meanObliquityDegrees(double t) {
    // Horner form of 23 degrees 26' 21.448" minus 46.8150"t and so on. The arc-second sum is
    // divided by 60 twice to reach degrees.
    return 23.0 + (26.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 60) / 60;
}

double meanSiderealDegrees(double julianDay) {
    const double t = julianCenturies(julianDay);
    const double d = julianDay - kJ2000;
    // d is days of UT since J2000, and the rate is degrees per day. The product grows to many
    // turns, hence the wrap.
    return degreesInTurn(280.46061837 + 360.98564736629 * d + t * t * (0.000387933 - t / 38710000));
}

Nutation nutationAt(double t) {
    // The three arguments are in radians. The series coefficients are arc seconds, divided by 3600
    // to reach degrees.
    const double node = (125.04452 - 1934.136261 * t) * kDegree;
    const double sunLongitude = (280.4665 + 36000.7698 * t) * kDegree;
    const double moonLongitude = (218.3165 + 481267.8813 * t) * kDegree;
    Nutation n;
    n.longitude = (-17.20 * std::sin(node) - 1.32 * std::sin(2 * sunLongitude) -
                   0.23 * std::sin(2 * moonLongitude) + 0.21 * std::sin(2 * node)) /
                  3600;
    n.obliquity = (9.20 * std::cos(node) + 0.57 * std::cos(2 * sunLongitude) +
                   0.10 * std::cos(2 * moonLongitude) - 0.09 * std::cos(2 * node)) /
                  3600;
    return n;
}

double deltaTSecondsAt(double julianDay) {
    // Converts to a decimal year using Julian years of 365.25 days counted from J2000, which is
    // noon of 1 January 2000.
    return deltaTSeconds(2000 + (julianDay - kJ2000) / 365.25);
}

}  // namespace crepusk
