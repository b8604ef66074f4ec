// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/solar_position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crepusk {

namespace {

// Multiplying by this turns degrees into radians, and dividing by it turns radians back into
// degrees.
constexpr double kDegree = std::numbers::pi / 180;

// The sun's apparent longitude in degrees (not reduced to a turn), its
// anomaly, true anomaly and the nutation in longitude, as ch. 25 has them.
struct SunTheory {
    // longitude and nutationInLongitude are in degrees, while trueAnomaly and node are in radians.
    // longitude grows by about 36000 degrees a century and is left unreduced, so callers either
    // reduce it or only take its sine and cosine.
    double longitude, trueAnomaly, nutationInLongitude, node;
};

// t is in Julian centuries, as julianCenturies gives it. The apparent longitude is the mean
// longitude plus the equation of the centre, less 0.00569 degree of aberration, plus the nutation
// in longitude.
SunTheory sunTheory(double t) {
    const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double anomaly = (357.52911 + t * (35999.05029 - t * 0.0001537)) * kDegree;
    // sin 2M and sin 3M from sin M and cos M.
    const double sinM = std::sin(anomaly);
    const double cosM = std::cos(anomaly);
    // The equation of the centre is in degrees and peaks near 1.915 degrees at t = 0 when the
    // anomaly is 90 degrees. It is added to the anomaly, which is in radians, after conversion.
    const double centre = (1.914602 - t * (0.004817 + t * 0.000014)) * sinM +
                          (0.019993 - t * 0.000101) * 2 * sinM * cosM +
                          0.000289 * sinM * (3 - 4 * sinM * sinM);
    // The longitude of the moon's ascending node, in radians. It drives the nutation here and the
    // obliquity correction in sunPlaceAt.
    const double node = (125.04452 - 1934.136261 * t) * kDegree;
    // The nutation in longitude and the aberration, as ch. 25 gives them.
    const double nutationInLongitude = -0.00478 * std::sin(node);
    return {meanLongitude + centre - 0.00569 + nutationInLongitude, anomaly + centre * kDegree,
            nutationInLongitude, node};
}

}  // namespace

SunEcliptic sunEclipticAt(double julianDay) {
    const double t = julianCenturies(julianDay);
    const SunTheory theory = sunTheory(t);
    // The orbit's eccentricity; at t = 0 it is about 0.0167.
    const double eccentricity = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
    SunEcliptic sun;
    sun.longitude = degreesInTurn(theory.longitude);
    // The radius of the ellipse, a(1 - e^2) / (1 + e cos v). At perihelion (v = 0) it gives about
    // 1.000001 * (1 - 0.0167), roughly 0.983 AU.
    sun.distance = 1.000001018 * (1 - eccentricity * eccentricity) /
                   (1 + eccentricity * std::cos(theory.trueAnomaly));
    return sun;
}

SunPlace sunPlaceAt(double julianDay) {
    const double t = julianCenturies(julianDay);
    const SunTheory theory = sunTheory(t);
    const double apparentLongitude = theory.longitude * kDegree;
    // The apparent obliquity: the mean obliquity plus 0.00256 cos(node) degrees, converted to
    // radians.
    const double obliquity = (meanObliquityDegrees(t) + 0.00256 * std::cos(theory.node)) * kDegree;
    const double nutationInLongitude = theory.nutationInLongitude;

    SunPlace place;
    // atan2 gives the right ascension in -pi..pi, not 0..2pi.
    place.rightAscension =
        std::atan2(std::cos(obliquity) * std::sin(apparentLongitude), std::cos(apparentLongitude));
    place.declination = std::asin(std::sin(obliquity) * std::sin(apparentLongitude));
    // Apparent sidereal time is mean sidereal time plus the equation of the equinoxes (nutation in
    // longitude times cos of the obliquity). It is reduced to a turn in degrees, then converted to
    // radians.
    place.siderealTime =
        degreesInTurn(meanSiderealDegrees(julianDay) + nutationInLongitude * std::cos(obliquity)) *
        kDegree;
    return place;
}

SunPosition sunPositionAt(double julianDay, double latitudeDeg, double longitudeEastDeg) {
    const SunPlace sun = sunPlaceAt(julianDay);
    const double phi = latitudeDeg * kDegree;
    // The local hour angle, positive west of the meridian, folded into -pi..pi by remainder. It is
    // negative before transit.
    double hour = std::remainder(sun.siderealTime + longitudeEastDeg * kDegree - sun.rightAscension,
                                 2 * std::numbers::pi);
    const double sinAltitude = std::sin(phi) * std::sin(sun.declination) +
                               std::cos(phi) * std::cos(sun.declination) * std::cos(hour);
    SunPosition position;
    // The clamp keeps rounding from pushing the sine just past +-1, where asin would return NaN.
    position.altitude = std::asin(std::clamp(sinAltitude, -1.0, 1.0)) / kDegree;
    // Azimuth from north through east. At hour angle 0, with the sun south of the zenith, the
    // second argument is sin(dec - phi) < 0, so atan2 gives +-180, which reduces to 180 (south).
    const double azimuth =
        std::atan2(-std::cos(sun.declination) * std::sin(hour),
                   std::sin(sun.declination) * std::cos(phi) -
                       std::cos(sun.declination) * std::sin(phi) * std::cos(hour));
    position.azimuth = degreesInTurn(azimuth / kDegree);
    // The hour angle in degrees, -180..180.
    position.hourAngle = hour / kDegree;
    return position;
}

}  // namespace crepusk
