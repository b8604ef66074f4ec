// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/engine.h"

#include "civil/packed_number.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace crepusk {

namespace {

// The method's rounded constants. Results depend on their last digit, so they
// are used exactly as written here and never replaced by more precise values.
constexpr double kQuarterTurn = 1.5708;
constexpr double kHalfTurn = 3.14159;
constexpr double kThreeQuarterTurn = 4.71239;
constexpr double kFullTurn = 6.28319;
constexpr double kRadiansPerDegree = 0.0174533;
constexpr double kRadiansPerHour = 0.261799;
constexpr double kAnomalyRate = 0.017202;
constexpr double kAnomalyOffset = 0.0574039;
constexpr double kCentreFirst = 0.0334405;
constexpr double kCentreSecond = 0.000349066;
constexpr double kLongitudeOffset = 4.93289;
constexpr double kArcSecond = 4.84814e-06;
constexpr double kCosObliquity = 0.91746;
constexpr double kSinObliquity = 0.39782;
constexpr double kSiderealRate = 0.0172028;
constexpr double kMeanTimeOffset = 1.73364;
constexpr double kHoursPerRadian = 3.81972;
constexpr double kMinuteRounding = 0.5;

// The quadrant of the true longitude is decided against the exact quarter and
// three-quarter turns: with the rounded ones a longitude just past the exact
// boundary would take the wrong branch of the arc tangent, twelve hours off.
constexpr double kExactQuarterTurn = std::numbers::pi / 2;
constexpr double kExactThreeQuarterTurn = 3 * std::numbers::pi / 2;

// Beyond this magnitude an angle is first reduced with fmod, so that wrapping
// needs only a few steps whatever its size. Every angle of an input that the
// location dialog can hold is far below it and is wrapped step by step.
constexpr double kStepwiseWrapLimit = 1e4;

// Wraps an angle into [0, kFullTurn) by whole turns. Values that are not
// finite are returned unchanged.
double wrapTurn(double angle) {
    if (!std::isfinite(angle)) {
        return angle;
    }
    if (std::fabs(angle) > kStepwiseWrapLimit) {
        angle = std::fmod(angle, kFullTurn);
    }
    while (angle < 0) {
        angle += kFullTurn;
    }
    while (angle >= kFullTurn) {
        angle -= kFullTurn;
    }
    return angle;
}

// The cosine of a latitude in radians, never below 0. The rounded radians per
// degree and the packed minutes' tolerance put 90 degrees a hair past the
// pole, where the plain cosine would turn negative and flip every polar day
// into a polar night. A latitude past the pole is the pole's mirror image on
// the other side (the cosine's magnitude, the same sine), so this changes no
// result short of the pole.
double cosineOfLatitude(double phi) {
    return std::fabs(std::cos(phi));
}

// Fills the working values from the true longitude to the declination.
void computePosition(EventTrace& trace, const EnginePreparation& prep, double t0) {
    trace.t = prep.n + (t0 + prep.lambda) / kFullTurn;
    trace.M = kAnomalyRate * trace.t - kAnomalyOffset;

    double L = trace.M + kCentreFirst * std::sin(trace.M);
    L = L + kCentreSecond * std::sin(2 * trace.M);
    L = L + kLongitudeOffset;
    L = wrapTurn(L);
    if (std::floor(L / kQuarterTurn) == L / kQuarterTurn) {
        L = L + kArcSecond;
    }
    trace.L = L;

    trace.q = L > kExactThreeQuarterTurn ? 2 : (L > kExactQuarterTurn ? 1 : 0);
    trace.RA = std::atan(kCosObliquity * (std::sin(L) / std::cos(L)));
    if (trace.q == 1) {
        trace.RA = trace.RA + kHalfTurn;
    } else if (trace.q == 2) {
        trace.RA = trace.RA + kFullTurn;
    }

    trace.sinDecl = kSinObliquity * std::sin(L);
    trace.decl = std::atan(trace.sinDecl / std::sqrt(1 - trace.sinDecl * trace.sinDecl));
}

// Sets h, m and packed from the clock time in hours; false when it is not finite.
bool packClockTime(EventTrace& trace) {
    if (!std::isfinite(trace.hours)) {
        return false;
    }
    // hours lies in [0, 24.00002): the local time was wrapped into one turn.
    const double wholeHours = std::floor(trace.hours);
    trace.h = static_cast<int>(wholeHours);
    trace.f = (trace.hours - wholeHours) * 60;
    const double wholeMinutes = std::floor(trace.f);
    trace.m = static_cast<int>(wholeMinutes);
    if (trace.f - wholeMinutes >= kMinuteRounding) {
        trace.m = trace.m + 1;
    }
    if (trace.m >= 60) {
        trace.h = trace.h + 1;
        trace.m = 0;
    }
    trace.packed = trace.h + trace.m / 100.0;
    return true;
}

}  // namespace

namespace {

// The preparation of both events, with the coordinate texts read by readText.
template <double (*readText)(std::string_view)>
EnginePreparation prepare(std::string_view longitude, std::string_view latitude, double zoneOffset,
                          std::int16_t dstFlag, CivilDate date) {
    EnginePreparation prep;
    prep.z = DegMinToDecimal(zoneOffset);
    const double flag = dstFlag;
    prep.zr = -(prep.z - flag) * kRadiansPerHour;
    prep.phi = DegMinToDecimal(readText(latitude)) * kRadiansPerDegree;
    prep.lambda = DegMinToDecimal(readText(longitude)) * kRadiansPerDegree;
    prep.n = dayOfYear(date);
    prep.sinPhi = std::sin(prep.phi);
    prep.cosPhi = cosineOfLatitude(prep.phi);
    return prep;
}

}  // namespace

EnginePreparation prepareEngine(std::string_view longitude, std::string_view latitude,
                                double zoneOffset, std::int16_t dstFlag, CivilDate date) {
    return prepare<readLeadingNumberGeneral>(longitude, latitude, zoneOffset, dstFlag, date);
}

double hourAngleOf(double c) {
    if (c == 1) {
        return kQuarterTurn - kQuarterTurn;
    }
    if (c == -1) {
        return kQuarterTurn + kQuarterTurn;
    }
    if (!(std::fabs(c) < 1)) {
        return std::nan("");
    }
    return kQuarterTurn - std::atan(c / std::sqrt(1 - c * c));
}

namespace {

// The event step for any zenith: fills c and, when the sun crosses the
// zenith, the clock time. Returns false when there is no clock time.
bool computeEventStep(EventTrace& trace, const EnginePreparation& prep, bool rising,
                      double cosZenith) {
    const double sinPhi = std::sin(prep.phi);
    const double cosPhi = cosineOfLatitude(prep.phi);
    trace.c = (cosZenith - std::sin(trace.decl) * sinPhi) / (std::cos(trace.decl) * cosPhi);
    if (!(std::fabs(trace.c) <= 1)) {
        return false;
    }
    trace.H = hourAngleOf(trace.c);
    if (rising) {
        trace.H = kFullTurn - trace.H;
    }
    trace.T = trace.H + trace.RA - kSiderealRate * trace.t - kMeanTimeOffset;
    trace.UT = trace.T + prep.lambda;
    trace.local = wrapTurn(trace.UT - prep.zr);
    trace.hours = trace.local * kHoursPerRadian;
    return packClockTime(trace);
}

}  // namespace

EventTrace computeEvent(const EnginePreparation& prep, bool rising) {
    EventTrace trace;
    computePosition(trace, prep, rising ? kQuarterTurn : kThreeQuarterTurn);
    trace.hasEvent = computeEventStep(trace, prep, rising, kOfficialZenithCos);
    trace.text = trace.hasEvent ? formatPackedTime(trace.packed) : "none";
    return trace;
}

namespace {

// Events without their trace, computed side by side, one lane per event: each
// lane makes the operations of computePosition and computeEventStep in the
// same order on the same values, so every value that decides the minute is the
// same double; only the sine and cosine of the latitude come from the
// preparation instead of being worked out again. The lanes are independent, so
// the processor overlaps their chains of maths-library calls.
// Inlined into each caller, so that every one of them gets the lanes laid out
// for its own arguments.
template <std::size_t N>
[[gnu::always_inline]] inline std::array<SunEvent, N> eventsOf(const EnginePreparation& prep,
                                                               const std::array<bool, N>& rising,
                                                               double cosZenith) {
    std::array<double, N> t{}, M{}, L{}, RA{}, sinDecl{}, decl{}, c{};
    for (std::size_t k = 0; k < N; ++k) {
        t[k] = prep.n + ((rising[k] ? kQuarterTurn : kThreeQuarterTurn) + prep.lambda) / kFullTurn;
        M[k] = kAnomalyRate * t[k] - kAnomalyOffset;
    }
    for (std::size_t k = 0; k < N; ++k) {
        L[k] = M[k] + kCentreFirst * std::sin(M[k]);
    }
    for (std::size_t k = 0; k < N; ++k) {
        L[k] = L[k] + kCentreSecond * std::sin(2 * M[k]);
        L[k] = wrapTurn(L[k] + kLongitudeOffset);
        const double quarters = L[k] / kQuarterTurn;
        if (floorExact(quarters) == quarters) {
            L[k] = L[k] + kArcSecond;
        }
    }
    for (std::size_t k = 0; k < N; ++k) {
        const double sinL = std::sin(L[k]);
        const double cosL = std::cos(L[k]);
        RA[k] = std::atan(kCosObliquity * (sinL / cosL));
        sinDecl[k] = kSinObliquity * sinL;
    }
    for (std::size_t k = 0; k < N; ++k) {
        if (L[k] > kExactThreeQuarterTurn) {
            RA[k] = RA[k] + kFullTurn;
        } else if (L[k] > kExactQuarterTurn) {
            RA[k] = RA[k] + kHalfTurn;
        }
        decl[k] = std::atan(sinDecl[k] / std::sqrt(1 - sinDecl[k] * sinDecl[k]));
    }
    for (std::size_t k = 0; k < N; ++k) {
        c[k] = (cosZenith - std::sin(decl[k]) * prep.sinPhi) / (std::cos(decl[k]) * prep.cosPhi);
    }
    std::array<SunEvent, N> events{};
    for (std::size_t k = 0; k < N; ++k) {
        // A longitude L that is not finite gives a c that is not a number.
        if (!(std::fabs(c[k]) <= 1)) {
            if (c[k] > 1) {
                events[k].kind = EventKind::SunDownAllDay;
            } else if (c[k] < -1) {
                events[k].kind = EventKind::SunUpAllDay;
            }
            continue;
        }
        double H = hourAngleOf(c[k]);
        if (rising[k]) {
            H = kFullTurn - H;
        }
        const double T = H + RA[k] - kSiderealRate * t[k] - kMeanTimeOffset;
        const double UT = T + prep.lambda;
        const double hours = wrapTurn(UT - prep.zr) * kHoursPerRadian;
        if (!std::isfinite(hours)) {
            continue;
        }
        // hours lies in [0, 24.00002): the local time was wrapped into one turn.
        const double wholeHours = floorExact(hours);
        const double f = (hours - wholeHours) * 60;
        const double wholeMinutes = floorExact(f);
        int minutes = static_cast<int>(wholeMinutes);
        if (f - wholeMinutes >= kMinuteRounding) {
            minutes = minutes + 1;  // 60 carries into the hour below
        }
        events[k].kind = EventKind::Time;
        events[k].minuteOfDay = (static_cast<int>(wholeHours) * 60 + minutes) % (24 * 60);
    }
    return events;
}

}  // namespace

SunEvent sunEvent(const EnginePreparation& prep, bool rising, double cosZenith) {
    return eventsOf<1>(prep, {rising}, cosZenith)[0];
}

std::array<SunEvent, 2> sunEvents(const EnginePreparation& prep, double cosZenith) {
    return eventsOf<2>(prep, {true, false}, cosZenith);
}

RiseSetTexts RiseSetTimes(std::string_view longitude, std::string_view latitude, double zoneOffset,
                          std::int16_t dstFlag, CivilDate date) {
    const EnginePreparation prep =
        prepare<readLeadingNumber>(longitude, latitude, zoneOffset, dstFlag, date);
    const std::array<SunEvent, 2> events = eventsOf<2>(prep, {true, false}, kOfficialZenithCos);
    return RiseSetTexts{sunEventText(events[0]), sunEventText(events[1])};
}

std::string formatPackedTime(double packed) {
    if (!std::isfinite(packed)) {
        return "none";
    }
    const double wholeHours = std::floor(packed);
    // Reduced to one day before any conversion, so that no value overflows.
    const int hour = static_cast<int>(std::fmod(wholeHours, 24.0));
    const int minutes = static_cast<int>(std::round((packed - wholeHours) * 100));
    return formatMinuteOfDay(hour * 60 + minutes);
}

}  // namespace crepusk
