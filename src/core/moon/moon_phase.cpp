// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/moon_phase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "moon/lunar_position.h"
#include "solar/solar_position.h"

namespace crepusk {

namespace {

// Degrees times this gives radians.
constexpr double kDegree = std::numbers::pi / 180;
// Converts the sun's distance, used here in astronomical units, into km so that it can be compared
// with the moon's distance.
constexpr double kAstronomicalUnitKm = 149597870.7;

// One periodic term of a true phase: a coefficient in days, times E^e, times the sine of m·M +
// mp·M' + f·F + node·Omega.
struct Term {
    double coefficient;
    // Only 0, 1 and 2 appear. The sum lambda treats any value other than 0 and 1 as 2.
    int e;  // the power of the eccentricity factor E
    int m, mp, f, node;
};

// Ch. 49: the periodic terms of the true phase, in days, as multiples of
// the sun's anomaly M, the moon's anomaly M', its argument of latitude F and
// the longitude of its node.
// clang-format off
constexpr Term kNewMoon[] = {
    {-0.40720, 0, 0, 1, 0, 0}, {0.17241, 1, 1, 0, 0, 0}, {0.01608, 0, 0, 2, 0, 0},
    {0.01039, 0, 0, 0, 2, 0}, {0.00739, 1, -1, 1, 0, 0}, {-0.00514, 1, 1, 1, 0, 0},
    {0.00208, 2, 2, 0, 0, 0}, {-0.00111, 0, 0, 1, -2, 0}, {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0}, {-0.00042, 0, 0, 3, 0, 0}, {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0}, {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0}, {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};
// Same layout as kNewMoon, used for full moon only.
constexpr Term kFullMoon[] = {
    {-0.40614, 0, 0, 1, 0, 0}, {0.17302, 1, 1, 0, 0, 0}, {0.01614, 0, 0, 2, 0, 0},
    {0.01043, 0, 0, 0, 2, 0}, {0.00734, 1, -1, 1, 0, 0}, {-0.00515, 1, 1, 1, 0, 0},
    {0.00209, 2, 2, 0, 0, 0}, {-0.00111, 0, 0, 1, -2, 0}, {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0}, {-0.00042, 0, 0, 3, 0, 0}, {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0}, {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0}, {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};
// One table serves both quarters. They differ only in the sign of the W correction added in
// phaseInstant.
constexpr Term kQuarter[] = {
    {-0.62801, 0, 0, 1, 0, 0}, {0.17172, 1, 1, 0, 0, 0}, {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0}, {0.00804, 0, 0, 0, 2, 0}, {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0}, {-0.00180, 0, 0, 1, -2, 0}, {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0}, {-0.00034, 1, -1, 2, 0, 0}, {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0}, {-0.00028, 2, 2, 1, 0, 0}, {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1}, {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0}, {0.00004, 0, -2, 1, 0, 0}, {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0}, {0.00002, 0, 0, 2, -2, 0}, {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};
// The planetary arguments A1..A14: constant, rate per lunation, and their
// coefficients in days.
constexpr double kPlanetary[14][3] = {
    {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060}, {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042}, {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};
// clang-format on

// The instant (Universal Time) of the phase of lunation k: k whole for new
// moon, +0.25 first quarter, +0.5 full moon, +0.75 last quarter (k = 0 is
// the new moon of 6 January 2000).
double phaseInstant(double k, PrincipalPhase phase) {
    // Julian centuries counted in lunations, at 1236.85 lunations per century.
    const double t = k / 1236.85;
    const double t2 = t * t;
    // The mean phase in Dynamical Time: linear in k, with small t^2, t^3 and t^4 corrections. The
    // periodic and planetary sums below are added to it.
    double jde = 2451550.09766 + 29.530588861 * k +
                 t2 * (0.00015437 + t * (-0.000000150 + t * 0.00000000073));
    // The eccentricity factor E, the same polynomial as in moonPlaceAt.
    const double e = 1 - t * (0.002516 + t * 0.0000074);
    // The angles are converted to radians but not reduced; they grow with |k|, which sin
    // tolerates.
    const double m = (2.5534 + 29.10535670 * k - t2 * (0.0000014 + t * 0.00000011)) * kDegree;
    const double mp =
        (201.5643 + 385.81693528 * k + t2 * (0.0107582 + t * (0.00001238 - t * 0.000000058))) *
        kDegree;
    const double f =
        (160.7108 + 390.67050284 * k - t2 * (0.0016118 + t * (0.00000227 - t * 0.000000011))) *
        kDegree;
    const double node = (124.7746 - 1.56375588 * k + t2 * (0.0020672 + t * 0.00000215)) * kDegree;

    // A generic lambda, so it runs over any of the three tables whatever its length. It adds
    // coefficient times E^e times the sine of the combined argument.
    const auto sum = [&](const auto& terms) {
        double s = 0;
        for (const Term& term : terms) {
            const double factor = term.e == 0 ? 1 : (term.e == 1 ? e : e * e);
            s += term.coefficient * factor *
                 std::sin(term.m * m + term.mp * mp + term.f * f + term.node * node);
        }
        return s;
    };
    // Every enumerator has a case, so jde always receives one table's sum.
    switch (phase) {
        case PrincipalPhase::NewMoon:
            jde += sum(kNewMoon);
            break;
        case PrincipalPhase::FullMoon:
            jde += sum(kFullMoon);
            break;
        case PrincipalPhase::FirstQuarter:
        case PrincipalPhase::LastQuarter: {
            // The quarter correction W. It is added for first quarter and subtracted for last
            // quarter.
            const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mp) -
                             0.00002 * std::cos(mp - m) + 0.00002 * std::cos(mp + m) +
                             0.00002 * std::cos(2 * f);
            jde += sum(kQuarter) + (phase == PrincipalPhase::FirstQuarter ? w : -w);
            break;
        }
    }
    // All fourteen planetary terms apply to every phase. Only A1 has a t^2 term.
    for (int i = 0; i < 14; ++i) {
        double angle = kPlanetary[i][0] + kPlanetary[i][1] * k;
        if (i == 0) angle -= 0.009173 * t2;
        jde += kPlanetary[i][2] * std::sin(angle * kDegree);
    }
    // Dynamical to Universal Time; the difference at the phase itself.
    return jde - deltaTSecondsAt(jde) / 86400;
}

// The instant of a quarter-lunation (4 k), remembered: the days of a table
// ask for the same few again and again.
double cachedPhaseInstant(double quarter, PrincipalPhase phase) {
    // A slot starts with quarter NaN; NaN equals nothing, so the first lookup always computes.
    struct Slot {
        double quarter = std::numeric_limits<double>::quiet_NaN();
        double instant = 0;
    };
    // thread_local gives each thread its own 16-slot cache, so no locking is needed. The slot is
    // |quarter| mod 16, so quarters 5, -5 and 21 share a slot and evict one another.
    thread_local std::array<Slot, 16> cache;
    Slot& slot = cache[static_cast<std::size_t>(std::fmod(std::fabs(quarter), 16.0))];
    // The phase is not part of the key, so a given quarter must always come with the same phase.
    // principalPhasesBetween ensures this by deriving the phase from quarter mod 4. The lunation
    // is quarter / 4; for example, quarter 6 gives k = 1.5, the full moon of lunation 1.
    if (!(slot.quarter == quarter)) slot = {quarter, phaseInstant(quarter / 4, phase)};
    return slot.instant;
}

}  // namespace

// Each name is a string literal with static storage, so the returned views never dangle.
std::string_view principalPhaseName(PrincipalPhase phase) {
    switch (phase) {
        case PrincipalPhase::NewMoon:
            return "new moon";
        case PrincipalPhase::FirstQuarter:
            return "first quarter";
        case PrincipalPhase::FullMoon:
            return "full moon";
        case PrincipalPhase::LastQuarter:
            return "last quarter";
    }
    // Reached only for a value outside the four enumerators, giving an empty view.
    return {};
}

std::vector<PhaseInstant> principalPhasesBetween(double first, double last) {
    std::vector<PhaseInstant> phases;
    // An empty, reversed, NaN or infinite span yields no phases. Any comparison with NaN is false,
    // so !(first < last) catches NaN in either bound.
    if (!(first < last) || !std::isfinite(first) || !std::isfinite(last)) return phases;
    // The true phase lies within a day of the mean one (under 15 hours), so
    // the quarter-lunations whose mean phase falls within a day of the span
    // are the only candidates.
    constexpr double kBase = 2451550.09766;
    constexpr double kLunation = 29.530588861;
    constexpr PrincipalPhase kOrder[] = {PrincipalPhase::NewMoon, PrincipalPhase::FirstQuarter,
                                         PrincipalPhase::FullMoon, PrincipalPhase::LastQuarter};
    // The candidate quarters are those whose mean instant lies within a day beyond either end of
    // the span. For a one-day span that width is 3 / 29.53 · 4, about 0.41 quarter, so one or two
    // candidates.
    const double from = std::floor((first - 1 - kBase) / kLunation * 4);
    const double to = std::ceil((last + 1 - kBase) / kLunation * 4);
    for (double quarter = from; quarter <= to; quarter += 1) {
        // quarter mod 4 kept in 0..3 even for negative quarters. For example, quarter -1 gives -1
        // - 4·(-1) = 3, the last quarter.
        const int index = static_cast<int>(quarter - 4 * std::floor(quarter / 4));
        const double instant = cachedPhaseInstant(quarter, kOrder[index]);
        // The span is half-open, so adjacent spans never both report the same phase. Ascending
        // quarters keep the results in time order.
        if (instant >= first && instant < last) phases.push_back({kOrder[index], instant});
    }
    return phases;
}

namespace {

double illuminatedFraction(const MoonPlace& moon, const SunEcliptic& sun) {
    // Ch. 48: the geocentric elongation psi and the phase angle i.
    const double cosPsi =
        std::cos(moon.latitude * kDegree) * std::cos((moon.longitude - sun.longitude) * kDegree);
    // psi is the geocentric elongation. The clamp keeps acos defined when rounding pushes cosPsi
    // past ±1.
    const double psi = std::acos(std::clamp(cosPsi, -1.0, 1.0));
    const double r = sun.distance * kAstronomicalUnitKm;
    // atan2 keeps the phase angle i within 0..pi. At psi = 0 the denominator moon.distance - r is
    // negative, so i = pi and the fraction is 0. At psi = pi, i is about 0 and the fraction is 1.
    const double i = std::atan2(r * std::sin(psi), moon.distance - r * std::cos(psi));
    return (1 + std::cos(i)) / 2;
}

}  // namespace

double elongationInLongitude(double julianDay) {
    const MoonPlace moon = moonPlaceAt(julianDay);
    // Both bodies are taken at the same Universal Time moment, and the difference is reduced to
    // 0..360.
    return degreesInTurn(moon.longitude - sunEclipticAt(julianDay).longitude);
}

double illuminatedFraction(double julianDay) {
    return illuminatedFraction(moonPlaceAt(julianDay), sunEclipticAt(julianDay));
}

DayPhase dayPhase(const DayClock& clock) {
    // Clock minute 720 is the day's local noon; the overload below does the rest.
    return dayPhase(clock, moonPlaceAt(clock.julianDay(720)));
}

DayPhase dayPhase(const DayClock& clock, const MoonPlace& moon) {
    DayPhase day;
    const double noon = clock.julianDay(720);
    // The sun is taken at the same local noon as the supplied moon, so illumination and elongation
    // describe one moment.
    const SunEcliptic sun = sunEclipticAt(noon);
    day.illumination = illuminatedFraction(moon, sun);
    // The span runs from clock 0h to 24h. Because it is half-open, a phase exactly at the next
    // midnight belongs to the next day.
    const std::vector<PhaseInstant> phases =
        principalPhasesBetween(clock.julianDay(0), clock.julianDay(24 * 60));
    // Only the first phase falling in the day is reported.
    if (!phases.empty()) {
        day.principal = phases.front().phase;
        // Rounds to a whole minute and caps at 1439, so a phase in the last half minute does not
        // round to 1440. std::lround returns long, hence 1439L.
        day.principalMinute = static_cast<int>(
            std::min(std::lround(clock.clockMinute(phases.front().julianDay)), 1439L));
        day.name = principalPhaseName(phases.front().phase);
        return day;
    }
    // The name follows the quadrant of the noon elongation. For example, 135 degrees gives waxing
    // gibbous, and exactly 90 already counts as gibbous.
    const double elongation = degreesInTurn(moon.longitude - sun.longitude);
    if (elongation < 90) {
        day.name = "waxing crescent";
    } else if (elongation < 180) {
        day.name = "waxing gibbous";
    } else if (elongation < 270) {
        day.name = "waning gibbous";
    } else {
        day.name = "waning crescent";
    }
    return day;
}

}  // namespace crepusk
