#include "solar/engine.h"

#include <charconv>
#include <cmath>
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
constexpr double kPackTolerance = 0.00005;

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

void appendTwoDigits(std::string& text, int value) {
    text.push_back(static_cast<char>('0' + value / 10));
    text.push_back(static_cast<char>('0' + value % 10));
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

double DegMinToDecimal(double packed) {
    double sign = 1;
    double a = packed;
    if (packed < 0) {
        sign = -1;
        a = -packed;
    }
    const double v = a + kPackTolerance;
    const double d = std::floor(v);
    const double r = (v - d) * 100;
    const double m = std::floor(r);
    const double s = (r - m) * 100;
    return sign * ((m / 60 + d) + s / 3600);
}

double readLeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t numberStart = pos;
    bool seenPoint = false;
    bool seenDigit = false;
    bool nonZeroWhole = false;
    for (; pos < text.size(); ++pos) {
        const char ch = text[pos];
        if (ch >= '0' && ch <= '9') {
            seenDigit = true;
            nonZeroWhole = nonZeroWhole || (!seenPoint && ch != '0');
        } else if (ch == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) {
        return 0;
    }
    const char* first = text.data() + numberStart;
    const char* last = text.data() + pos;
    double magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double, or so small that it reads as zero.
        magnitude = nonZeroWhole ? HUGE_VAL : 0.0;
    } else if (error != std::errc{} || end != last) {
        magnitude = 0;
    }
    return negative ? -magnitude : magnitude;
}

EnginePreparation prepareEngine(std::string_view longitude, std::string_view latitude,
                                double zoneOffset, std::int16_t dstFlag, CivilDate date) {
    EnginePreparation prep;
    prep.z = DegMinToDecimal(zoneOffset);
    const double flag = dstFlag;
    prep.zr = -(prep.z - flag) * kRadiansPerHour;
    prep.phi = DegMinToDecimal(readLeadingNumber(latitude)) * kRadiansPerDegree;
    prep.lambda = DegMinToDecimal(readLeadingNumber(longitude)) * kRadiansPerDegree;
    prep.n = dayOfYear(date);
    return prep;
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
    const double cosPhi = std::cos(prep.phi);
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

SunEvent sunEvent(const EnginePreparation& prep, bool rising, double cosZenith) {
    EventTrace trace;
    computePosition(trace, prep, rising ? kQuarterTurn : kThreeQuarterTurn);
    SunEvent event;
    if (computeEventStep(trace, prep, rising, cosZenith)) {
        event.kind = EventKind::Time;
        event.minuteOfDay = (trace.h * 60 + trace.m) % (24 * 60);
    } else if (trace.c > 1) {
        event.kind = EventKind::SunDownAllDay;
    } else if (trace.c < -1) {
        event.kind = EventKind::SunUpAllDay;
    }
    return event;
}

RiseSetTexts RiseSetTimes(std::string_view longitude, std::string_view latitude, double zoneOffset,
                          std::int16_t dstFlag, CivilDate date) {
    const EnginePreparation prep = prepareEngine(longitude, latitude, zoneOffset, dstFlag, date);
    RiseSetTexts texts;
    texts.sunrise = computeEvent(prep, true).text;
    texts.sunset = computeEvent(prep, false).text;
    return texts;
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

std::string formatMinuteOfDay(int minuteOfDay) {
    int clock = minuteOfDay % (24 * 60);
    if (clock < 0) {
        clock += 24 * 60;
    }
    const int hour24 = clock / 60;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    std::string text = std::to_string(hour12);
    text.push_back(':');
    appendTwoDigits(text, clock % 60);
    text.push_back(hour24 < 12 ? 'a' : 'p');
    return text;
}

}  // namespace crepusk
