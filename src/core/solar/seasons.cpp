// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/seasons.h"

#include <erfa.h>

#include <cmath>
#include <numbers>

#include "sky/delta_t.h"

namespace crepusk {

namespace {

constexpr double kJ2000 = 2451545.0;
// Converts a longitude lag into days at the sun's mean rate: one degree behind moves the estimate
// on by 365.242189 / 360, about 1.0146 days.
constexpr double kTropicalYear = 365.242189;  // days
constexpr double kSecondsPerDay = 86400;
// The speed of light in astronomical units per day.
constexpr double kLightAuPerDay = 86400 * 299792458.0 / 149597870.7e3;

// fmod keeps the sign of its first argument, so a negative remainder is shifted up by one turn:
// -30 gives 330, 390 gives 30.
double inTurn(double degrees) {
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360 : d;
}

}  // namespace

// DecemberSolstice, and any value matching none of the cases above, falls through to the last
// return.
std::string_view seasonKey(Season season) {
    switch (season) {
        case Season::MarchEquinox:
            return "march_equinox";
        case Season::JuneSolstice:
            return "june_solstice";
        case Season::SeptemberEquinox:
            return "september_equinox";
        case Season::DecemberSolstice:
            break;
    }
    return "december_solstice";
}

std::string_view seasonTitle(Season season) {
    switch (season) {
        case Season::MarchEquinox:
            return "March equinox";
        case Season::JuneSolstice:
            return "June solstice";
        case Season::SeptemberEquinox:
            return "September equinox";
        case Season::DecemberSolstice:
            break;
    }
    return "December solstice";
}

// Apparent geocentric ecliptic longitude of the sun, in degrees, for a Julian date on the TT
// scale.
double sunApparentLongitude(double julianDayTt) {
    // Two-part dates keep the fraction of the day exact.
    const double whole = std::floor(julianDayTt);
    const double part = julianDayTt - whole;
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(whole, part, heliocentric, barycentric);
    // The sun as seen from the earth's centre: the earth's heliocentric
    // place, reversed.
    double direction[3];
    double distance = 0;
    for (int i = 0; i < 3; ++i) {
        direction[i] = -heliocentric[0][i];
        distance += direction[i] * direction[i];
    }
    distance = std::sqrt(distance);
    for (double& d : direction) d /= distance;
    double velocity[3];
    double speed2 = 0;
    for (int i = 0; i < 3; ++i) {
        // eraAb takes the observer's barycentric velocity in units of the speed of light, together
        // with sqrt(1 - v squared).
        velocity[i] = barycentric[1][i] / kLightAuPerDay;
        speed2 += velocity[i] * velocity[i];
    }
    double apparent[3];
    eraAb(direction, velocity, distance, std::sqrt(1 - speed2), apparent);
    double rightAscension = 0, declination = 0;
    eraC2s(apparent, &rightAscension, &declination);
    double longitude = 0, latitude = 0;
    // eraEqec06 gives the ecliptic and equinox of date; adding nutation in longitude turns that
    // mean longitude into the apparent one.
    eraEqec06(whole, part, rightAscension, declination, &longitude, &latitude);
    double nutationInLongitude = 0, nutationInObliquity = 0;
    eraNut06a(whole, part, &nutationInLongitude, &nutationInObliquity);
    return inTurn((longitude + nutationInLongitude) * 180 / std::numbers::pi);
}

double seasonJulianDay(int year, Season season) {
    const int quarter = static_cast<int>(season);
    // The mean March equinox of 2000 (Meeus, Astronomical Algorithms, ch. 27)
    // stepped on by mean tropical years and quarters of one: within two days.
    double tt = 2451623.80984 + kTropicalYear * (year - 2000 + quarter / 4.0);
    // Quarters 0 to 3 aim at longitudes 0, 90, 180 and 270 degrees.
    const double target = 90.0 * quarter;
    // The estimate after the eighth step is returned whether or not it has settled.
    for (int step = 0; step < 8; ++step) {
        // std::remainder keeps the lag within half a turn, so an estimate just past the target
        // steps back instead of a year forward.
        const double behind = std::remainder(target - sunApparentLongitude(tt), 360.0);
        const double move = behind / 360 * kTropicalYear;
        tt += move;
        if (std::fabs(move) < 1e-7) break;  // under 0.01 s
    }
    const double decimalYear = 2000 + (tt - kJ2000) / 365.25;
    // ΔT in seconds becomes days before being taken off the TT instant.
    return tt - deltaTSeconds(decimalYear) / kSecondsPerDay;
}

}  // namespace crepusk
