// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/bearing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace crepusk {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kEarthRadiusKm = 6371.0;
// Closer than this the point is the place itself: a place typed in whole
// minutes is read half a second (15 m) off them.
constexpr double kSamePlaceKm = 0.05;

// Latitudes beyond 90 degrees are refused, but any finite longitude passes, because it is only
// used through sine, cosine and a remainder of 360.
bool usable(EarthPoint p) {
    return std::isfinite(p.latitudeDeg) && std::isfinite(p.longitudeEastDeg) &&
           std::fabs(p.latitudeDeg) <= 90;
}

}  // namespace

double greatCircleKm(EarthPoint from, EarthPoint to) {
    if (!std::isfinite(from.latitudeDeg) || !std::isfinite(from.longitudeEastDeg) ||
        !std::isfinite(to.latitudeDeg) || !std::isfinite(to.longitudeEastDeg)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double phi1 = from.latitudeDeg * kDegree, phi2 = to.latitudeDeg * kDegree;
    const double dPhi = phi2 - phi1;
    const double dLambda = (to.longitudeEastDeg - from.longitudeEastDeg) * kDegree;
    // The haversine of the central angle. Rounding can push it just past 1 for nearly antipodal
    // points; the clamp keeps sqrt and asin from giving NaN.
    const double a = std::pow(std::sin(dPhi / 2), 2) +
                     std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(dLambda / 2), 2);
    return 2 * kEarthRadiusKm * std::asin(std::sqrt(std::clamp(a, 0.0, 1.0)));
}

std::optional<double> initialBearingDeg(EarthPoint from, EarthPoint to) {
    if (!usable(from) || !usable(to)) return std::nullopt;
    const double distance = greatCircleKm(from, to);
    // Half the circumference is pi * 6371, about 20015.1 km. Within 50 m of that the points are
    // taken as antipodal, so no single bearing exists.
    if (distance < kSamePlaceKm || distance > std::numbers::pi * kEarthRadiusKm - kSamePlaceKm) {
        return std::nullopt;
    }
    const double phi1 = from.latitudeDeg * kDegree, phi2 = to.latitudeDeg * kDegree;
    // Brings the longitude difference into -180..180. For example, 350 east to -10 east is a
    // difference of 360, which becomes 0.
    const double dLambda =
        std::remainder(to.longitudeEastDeg - from.longitudeEastDeg, 360.0) * kDegree;
    const double y = std::sin(dLambda) * std::cos(phi2);
    const double x =
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
    const double bearing = std::atan2(y, x) / kDegree;
    // atan2 returns a value in -180..180. Adding 360 to a tiny negative bearing such as -1e-15
    // rounds to exactly 360, so the next step folds that to 0.
    const double turned = bearing < 0 ? bearing + 360 : bearing;
    return turned >= 360 ? 0.0 : turned;
}

}  // namespace crepusk
