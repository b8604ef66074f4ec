// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/lunar_position.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "sky/sky_frame.h"

namespace crepusk {

namespace {

// Multiplying degrees by this gives radians, and dividing radians by it gives degrees. Every
// trigonometric call below takes radians, while the tables and results are in degrees.
constexpr double kDegree = std::numbers::pi / 180;
// The earth's equatorial radius and flattening as ch. 11 has them, and the
// moon's radius over the earth's (k of the eclipse computations).
constexpr double kEarthRadiusKm = 6378.14;
// The earth's polar radius over its equatorial radius. The constructor of MoonObserver uses it
// twice: to turn the geographic latitude into the angle u, and to scale rho sin phi'.
constexpr double kPolarOverEquatorial = 0.99664719;
// The moon's radius in km. Divided by kEarthRadiusKm it is back to 0.272481 earth radii, which is
// the form upperLimbAltitude uses.
constexpr double kMoonRadiusKm = 0.272481 * kEarthRadiusKm;

// One row of the longitude and distance table. Its four integers are the multiples of D, M, M' and
// F that form the argument. In this table they stay within the ranges of the Powers built in
// moonPlaceAt: |d| and |mp| up to 4, |m| up to 2, |f| up to 3. A larger multiple would index past
// a Powers array.
struct LongitudeTerm {
    int d, m, mp, f;
    double longitude, distance;
};

// One row of the latitude table, with the same multiples and a sine coefficient only.
struct LatitudeTerm {
    int d, m, mp, f;
    double latitude;
};

// Table 47.A: D, M, M', F, then longitude (1e-6 degree, sine) and distance
// (1e-3 km, cosine).
constexpr LongitudeTerm kLongitudeDistance[] = {
    // clang-format off
    {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968}, {0, 0, 2, 0, 213618, -569925}, {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149}, {2, 0, -2, 0, 58793, 246158}, {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733}, {2, -1, 0, 0, 45758, -204586}, {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743}, {0, 1, 1, 0, -30383, 104755}, {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0}, {0, 0, 1, -2, 10980, 79661}, {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210}, {4, 0, -2, 0, 8548, -21636}, {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824}, {1, 0, -1, 0, -5163, -8379}, {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831}, {2, 0, 2, 0, 3994, -10445}, {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403}, {0, 1, -2, 0, -2689, -7003}, {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056}, {1, 0, 1, 0, -2348, 6322}, {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751}, {0, 2, 0, 0, -2069, 0}, {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130}, {2, 0, 0, 2, -1595, 0}, {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0}, {3, 0, -1, 0, -892, 3258}, {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897}, {0, 2, -1, 0, -713, -2117}, {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0}, {2, -1, 0, -2, 596, 0}, {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117}, {4, -1, 0, 0, 520, -1571}, {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0}, {0, 0, 2, -2, -381, -4421}, {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0}, {4, 0, -3, 0, 330, 0}, {2, -1, 2, 0, 327, 0}, {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0}, {2, 0, 3, 0, 294, 0}, {2, 0, -1, -2, 0, 8752},
    // clang-format on
};

// Table 47.B: D, M, M', F, then latitude (1e-6 degree, sine).
constexpr LatitudeTerm kLatitude[] = {
    // clang-format off
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602}, {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413}, {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573}, {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266}, {0, 0, 2, -1, 8822}, {2, -1, 0, -1, 8216}, {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200}, {2, 1, 0, -1, -3359}, {2, -1, -1, 1, 2463}, {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828}, {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749}, {0, 1, -1, 1, -1565}, {1, 0, 0, 1, -1491}, {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410}, {0, 1, 0, -1, -1344}, {1, 0, 0, -1, -1335}, {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021}, {4, 0, -1, 1, 833}, {0, 0, 1, -3, 777}, {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607}, {2, 0, 2, -1, 596}, {2, -1, 1, -1, 491}, {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439}, {2, 0, 2, 1, 422}, {2, 0, -3, -1, 421}, {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351}, {4, 0, 0, 1, 331}, {2, -1, 1, 1, 315}, {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283}, {2, 1, 1, -1, -229}, {1, 1, 0, -1, 223}, {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220}, {2, 1, -1, -1, -220}, {1, 0, 1, 1, -185}, {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177}, {4, 0, -2, -1, 176}, {4, -1, -1, -1, 166}, {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132}, {1, 0, -1, -1, -119}, {4, -1, 0, -1, 115}, {2, -2, 0, 1, 107},
    // clang-format on
};

// A point of the unit circle, cos + i sin of an angle; multiplying two adds
// their angles. The periodic terms are sums of whole multiples of four
// arguments, so every term is a product of precomputed powers: four sines
// and cosines a moment instead of two hundred and forty.
struct Turn {
    // Defaults to angle zero, which is the identity of the product below. Powers starts its chain
    // of multiplications from it.
    double c = 1, s = 0;
};

// Complex multiplication: the angles add and the lengths multiply, so a scale carried by either
// operand passes into the product. For example, the turns of 30 and 60 degrees multiply to (0, 1),
// which is 90 degrees.
Turn operator*(Turn a, Turn b) {
    return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

// The powers -N..N of the turn of angle radians, each scaled by
// factor^|power| (the eccentricity factor of the sun's anomaly).
template <int N>
struct Powers {
    // Index N + k holds power k, so index N is power zero and index 0 is power -N.
    std::array<Turn, 2 * N + 1> turns;
    // Each power comes from the one before by a single multiplication, so no cos or sin is called
    // for any multiple. A negative power is the conjugate of the positive one, since cos(-kx) =
    // cos kx and sin(-kx) = -sin kx, and both carry factor^|k|. For example, with N = 2 and factor
    // E: turns[4] = E^2 (cos 2a, sin 2a) and turns[0] = E^2 (cos 2a, -sin 2a).
    Powers(double angle, double factor = 1) {
        const Turn one{std::cos(angle), std::sin(angle)};
        turns[N] = Turn{};
        Turn up{};
        double scale = 1;
        for (int k = 1; k <= N; ++k) {
            up = up * one;
            scale *= factor;
            turns[static_cast<std::size_t>(N + k)] = {up.c * scale, up.s * scale};
            turns[static_cast<std::size_t>(N - k)] = {up.c * scale, -up.s * scale};
        }
    }
    // k must lie within -N..N; nothing checks it.
    Turn operator[](int k) const { return turns[static_cast<std::size_t>(N + k)]; }
};

// Horner evaluation of a0 + a1 t + a2 t^2 + a3 t^3 + a4 t^4, one multiply and one add per
// coefficient.
double polynomial(double t, double a0, double a1, double a2, double a3, double a4) {
    return a0 + t * (a1 + t * (a2 + t * (a3 + t * a4)));
}

}  // namespace

// The mean sidereal time plus the nutation in longitude times the cosine of the true obliquity,
// reduced to one turn. Unlike moonPlaceAt, this takes t from julianDay as given, with no Dynamical
// Time shift.
double apparentSiderealDegrees(double julianDay) {
    const double t = julianCenturies(julianDay);
    const Nutation n = nutationAt(t);
    const double obliquity = (meanObliquityDegrees(t) + n.obliquity) * kDegree;
    return degreesInTurn(meanSiderealDegrees(julianDay) + n.longitude * std::cos(obliquity));
}

MoonPlace moonPlaceAt(double julianDay) {
    // Shifts the Universal Time moment to Dynamical Time by adding deltaT seconds over 86400
    // seconds per day before converting to centuries. For example, a deltaT of 69 s adds about
    // 0.0008 day.
    const double t = julianCenturies(julianDay + deltaTSecondsAt(julianDay) / 86400);
    // The five fundamental arguments are in degrees and are left unreduced. They are reduced only
    // where they are turned into Powers or into the final longitude.
    const double meanLongitude =
        polynomial(t, 218.3164477, 481267.88123421, -0.0015786, 1.0 / 538841, -1.0 / 65194000);
    const double elongation =
        polynomial(t, 297.8501921, 445267.1114034, -0.0018819, 1.0 / 545868, -1.0 / 113065000);
    const double sunAnomaly =
        polynomial(t, 357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000, 0);
    const double moonAnomaly =
        polynomial(t, 134.9633964, 477198.8675055, 0.0087414, 1.0 / 69699, -1.0 / 14712000);
    const double argument =
        polynomial(t, 93.2720950, 483202.0175233, -0.0036539, -1.0 / 3526000, 1.0 / 863310000);
    const double a1 = (119.75 + 131.849 * t) * kDegree;
    const double a2 = (53.09 + 479264.290 * t) * kDegree;
    const double a3 = (313.45 + 481266.484 * t) * kDegree;
    // The eccentricity factor E. It is passed as the scale of the M powers, so a term with m = ±1
    // gets E and a term with m = ±2 gets E^2 without any branch.
    const double e = 1 - t * (0.002516 + t * 0.0000074);

    // Each argument is reduced to one turn before conversion, which keeps the cos and sin
    // arguments small. The largest powers (4, 2, 4, 3) match the largest multiples in the two
    // tables.
    const Powers<4> d(degreesInTurn(elongation) * kDegree);
    const Powers<2> m(degreesInTurn(sunAnomaly) * kDegree, e);
    const Powers<4> mp(degreesInTurn(moonAnomaly) * kDegree);
    const Powers<3> f(degreesInTurn(argument) * kDegree);

    double sumL = 0, sumR = 0, sumB = 0;
    for (const LongitudeTerm& term : kLongitudeDistance) {
        // The product of four powers is cos and sin of d·D + m·M + mp·M' + f·F, times E^|m|. For
        // example, the row {2, 0, -1, 0} multiplies d[2] by mp[-1], giving the angle 2D - M'.
        const Turn z = d[term.d] * m[term.m] * mp[term.mp] * f[term.f];
        // One product serves both sums: the longitude coefficient takes its sine and the distance
        // coefficient takes its cosine.
        sumL += term.longitude * z.s;
        sumR += term.distance * z.c;
    }
    for (const LatitudeTerm& term : kLatitude) {
        const Turn z = d[term.d] * m[term.m] * mp[term.mp] * f[term.f];
        sumB += term.latitude * z.s;
    }
    // Unreduced radians for the additive terms; sin needs no reduction.
    const double lp = meanLongitude * kDegree;
    const double fr = argument * kDegree;
    const double mpr = moonAnomaly * kDegree;
    // The additive terms are in the same 1e-6 degree units as the table sums, so they join them
    // before the common division by 1e6.
    sumL += 3958 * std::sin(a1) + 1962 * std::sin(lp - fr) + 318 * std::sin(a2);
    sumB += -2235 * std::sin(lp) + 382 * std::sin(a3) + 175 * std::sin(a1 - fr) +
            175 * std::sin(a1 + fr) + 127 * std::sin(lp - mpr) - 115 * std::sin(lp + mpr);

    // Nutation at the same Dynamical t. Only the longitude receives nutation; the ecliptic
    // latitude is left as computed.
    const Nutation n = nutationAt(t);
    MoonPlace place;
    // sumL / 1e6 turns millionths of a degree into degrees; the total is reduced to 0..360.
    place.longitude = degreesInTurn(meanLongitude + sumL / 1e6 + n.longitude);
    place.latitude = sumB / 1e6;
    // sumR is in 1e-3 km, so dividing by 1000 gives km to add to the mean distance.
    place.distance = 385000.56 + sumR / 1000;

    // Ecliptic to equatorial coordinates with the true obliquity. atan2 leaves the right ascension
    // in -pi..pi, not 0..2pi, and asin keeps the declination within -pi/2..pi/2.
    const double lambda = place.longitude * kDegree;
    const double beta = place.latitude * kDegree;
    const double epsilon = (meanObliquityDegrees(t) + n.obliquity) * kDegree;
    place.rightAscension =
        std::atan2(std::sin(lambda) * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon),
                   std::cos(lambda));
    place.declination = std::asin(std::sin(beta) * std::cos(epsilon) +
                                  std::cos(beta) * std::sin(epsilon) * std::sin(lambda));
    return place;
}

// Keeps sin and cos of the geographic latitude for altitude and azimuth. The geocentric position
// is kept separately in m_rhoSin and m_rhoCos.
MoonObserver::MoonObserver(double latitudeDeg, double longitudeEastDeg)
    : m_longitudeEast(longitudeEastDeg),
      m_sinPhi(std::sin(latitudeDeg * kDegree)),
      m_cosPhi(std::cos(latitudeDeg * kDegree)) {
    // Ch. 11: the geocentric position of a point at sea level.
    const double u = std::atan(kPolarOverEquatorial * std::tan(latitudeDeg * kDegree));
    // The observer's geocentric position at sea level, in equatorial earth radii. At latitude 0, u
    // is 0, giving rhoSin 0 and rhoCos 1. At a pole, u is 90 degrees, giving rhoSin 0.99664719 and
    // rhoCos 0.
    m_rhoSin = kPolarOverEquatorial * std::sin(u);
    m_rhoCos = std::cos(u);
}

MoonObserver::Offset MoonObserver::offset(double rightAscension, double declination,
                                          double distance, double siderealDeg) const {
    // The local hour angle in radians: Greenwich sidereal time plus east longitude, minus right
    // ascension. It is not reduced, because it is used only through cos and sin.
    const double hour = (siderealDeg + m_longitudeEast) * kDegree - rightAscension;
    // The moon and the observer in earth radii; the difference is the moon as
    // seen from the observer (ch. 40).
    const double r = distance / kEarthRadiusKm;
    const double cosDec = std::cos(declination);
    // In the meridian frame the observer sits at (rhoCos, 0, rhoSin). Subtracting that from the
    // geocentric moon vector gives the topocentric vector, whose length is the moon's distance
    // from the observer.
    return {r * cosDec * std::cos(hour) - m_rhoCos, r * cosDec * std::sin(hour),
            r * std::sin(declination) - m_rhoSin};
}

MoonObserver::Seen MoonObserver::see(double rightAscension, double declination, double distance,
                                     double siderealDeg) const {
    // across is the vector's length in the equator plane, and seenDistance is its full length,
    // both in earth radii.
    const auto [x, y, z] = offset(rightAscension, declination, distance, siderealDeg);
    const double across = std::hypot(x, y);
    const double seenDistance = std::hypot(across, z);
    // The topocentric hour angle H' and declination, as sines and cosines.
    const double cosH = across > 0 ? x / across : 1;
    const double sinH = across > 0 ? y / across : 0;
    const double sinD = z / seenDistance;
    const double cosD = across / seenDistance;

    Seen seen;
    // Rounding can push the sine a hair past ±1, so the clamp keeps asin from returning NaN.
    const double sinAltitude = m_sinPhi * sinD + m_cosPhi * cosD * cosH;
    seen.altitude = std::asin(std::clamp(sinAltitude, -1.0, 1.0)) / kDegree;
    // The moon's radius over its topocentric distance in km. For example, at 60 earth radii this
    // gives asin(0.272481 / 60), about 0.26 degrees.
    seen.semidiameter = std::asin(kMoonRadiusKm / (seenDistance * kEarthRadiusKm)) / kDegree;
    // Measured from north through east. For example, with H' = 90 degrees (west), declination 0
    // and latitude 0, atan2(-1, 0) is -90, which reduces to 270, due west.
    seen.azimuth =
        degreesInTurn(std::atan2(-cosD * sinH, sinD * m_cosPhi - cosD * m_sinPhi * cosH) / kDegree);
    // Positive to the west, within -180..180 as atan2 returns it.
    seen.hourAngle = std::atan2(sinH, cosH) / kDegree;
    return seen;
}

double MoonObserver::upperLimbAltitude(double rightAscension, double declination, double distance,
                                       double siderealDeg) const {
    const auto [x, y, z] = offset(rightAscension, declination, distance, siderealDeg);
    // The same vector as in see(). Here cosD cosH = x / distance and sinD = z / distance, so the
    // altitude needs no hypot of x and y and no azimuth.
    const double seenDistance = std::sqrt(x * x + y * y + z * z);
    // sin(altitude) = (sin(phi) z + cos(phi) x) / distance, x and z as above.
    const double sinAltitude = (m_sinPhi * z + m_cosPhi * x) / seenDistance;
    // The semidiameter is under 17', where its sine is the angle to 1e-8.
    const double semidiameter = kMoonRadiusKm / kEarthRadiusKm / seenDistance;
    // Adding the semidiameter to the centre's altitude gives the upper limb. No refraction is
    // applied.
    return (std::asin(std::clamp(sinAltitude, -1.0, 1.0)) + semidiameter) / kDegree;
}

}  // namespace crepusk
