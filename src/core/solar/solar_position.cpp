// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/solar_position.h"

#include "solar/sky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crepusk {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kJ2000 = 2451545.0;

double degreesInTurn(double degrees) {
    const double d = degrees - 360 * std::floor(degrees / 360);
    return d >= 360 ? 0 : d;  // a hair below 0 can round up to a whole turn
}

}  // namespace

double horizonDip(double heightMetres) {
    if (!(heightMetres > 0)) return 0;
    return 1.76 / 60 * std::sqrt(heightMetres);
}

double julianDayAtMidnight(CivilDate date) {
    // Meeus ch. 7, for the Gregorian calendar; QDate's years (no year 0) are
    // astronomical years less one before year 1.
    double year = date.year < 0 ? date.year + 1 : date.year;
    double month = date.month;
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const double a = std::floor(year / 100);
    const double b = 2 - a + std::floor(a / 4);
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + date.day + b -
           1524.5;
}

SunPlace sunPlaceAt(double julianDay) {
    const double t = (julianDay - kJ2000) / 36525;
    const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double anomaly = (357.52911 + t * (35999.05029 - t * 0.0001537)) * kDegree;
    // sin 2M and sin 3M from sin M and cos M.
    const double sinM = std::sin(anomaly);
    const double cosM = std::cos(anomaly);
    const double centre = (1.914602 - t * (0.004817 + t * 0.000014)) * sinM +
                          (0.019993 - t * 0.000101) * 2 * sinM * cosM +
                          0.000289 * sinM * (3 - 4 * sinM * sinM);
    const double node = (125.04452 - 1934.136261 * t) * kDegree;
    // The nutation in longitude and the aberration, as ch. 25 gives them.
    const double nutationInLongitude = -0.00478 * std::sin(node);
    const double apparentLongitude =
        (meanLongitude + centre - 0.00569 + nutationInLongitude) * kDegree;
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double obliquity = (meanObliquity + 0.00256 * std::cos(node)) * kDegree;

    SunPlace place;
    place.rightAscension =
        std::atan2(std::cos(obliquity) * std::sin(apparentLongitude), std::cos(apparentLongitude));
    place.declination = std::asin(std::sin(obliquity) * std::sin(apparentLongitude));
    const double d = julianDay - kJ2000;
    const double meanSidereal =
        280.46061837 + 360.98564736629 * d + t * t * (0.000387933 - t / 38710000);
    place.siderealTime =
        degreesInTurn(meanSidereal + nutationInLongitude * std::cos(obliquity)) * kDegree;
    return place;
}

SunPosition sunPositionAt(double julianDay, double latitudeDeg, double longitudeEastDeg) {
    const SunPlace sun = sunPlaceAt(julianDay);
    const double phi = latitudeDeg * kDegree;
    double hour = std::remainder(sun.siderealTime + longitudeEastDeg * kDegree - sun.rightAscension,
                                 2 * std::numbers::pi);
    const double sinAltitude = std::sin(phi) * std::sin(sun.declination) +
                               std::cos(phi) * std::cos(sun.declination) * std::cos(hour);
    SunPosition position;
    position.altitude = std::asin(std::clamp(sinAltitude, -1.0, 1.0)) / kDegree;
    const double azimuth =
        std::atan2(-std::cos(sun.declination) * std::sin(hour),
                   std::sin(sun.declination) * std::cos(phi) -
                       std::cos(sun.declination) * std::sin(phi) * std::cos(hour));
    position.azimuth = degreesInTurn(azimuth / kDegree);
    position.hourAngle = hour / kDegree;
    return position;
}

}  // namespace crepusk
