// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sunrise and sunset engine: the almanac method for the official zenith of
// 90 degrees 50 minutes, carried out in radians with rounded constants.
// Pure functions: no state, no I/O, no exceptions.
//
// Sign conventions: west longitude and north latitude are positive, a
// leading "-" marks east or south. Zone offsets are east positive.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "civil/civil_date.h"
#include "civil/packed_number.h"
#include "sky/sun_event.h"

namespace crepusk {

// The two texts shown for a day: each is a 12-hour clock time such as "6:30a"
// or "5:47p", or "none" when the sun does not cross the zenith that day.
struct RiseSetTexts {
    std::string sunrise;
    std::string sunset;
};

// Computes the local clock times of sunrise and sunset.
//   longitude, latitude: texts of the form [-]D.MM, read by readLeadingNumber.
//   zoneOffset: packed hours.minutes offset of standard time from UT (-5,
//               -3.3 for -3:30, 0.44 for +0:44).
//   dstFlag:    -1 when daylight saving is in force, 0 otherwise; it enters
//               the arithmetic as that number.
//   date:       only its day of the year is used.
// Any input gives two texts: out-of-range coordinates are computed through,
// and no input leads to undefined behaviour. The texts are those of
// computeEvent(prepareEngine(...), rising).text, computed without the trace.
RiseSetTexts RiseSetTimes(std::string_view longitude, std::string_view latitude, double zoneOffset,
                          std::int16_t dstFlag, CivilDate date);

// The inputs of both events, as worked out before the first event.
struct EnginePreparation {
    double z = 0;       // zone offset in decimal hours
    double zr = 0;      // zone correction in radians
    double phi = 0;     // latitude in radians
    double lambda = 0;  // longitude in radians, west positive
    int n = 1;          // day of the year
    // sin(phi) and cos(phi), worked out once for every event of the day.
    // prepareEngine fills them; a preparation built by hand must set them too.
    double sinPhi = 0;
    double cosPhi = 1;
};

// Every working value of one event, for tests and for tracing a result.
struct EventTrace {
    double t = 0, M = 0, L = 0;
    int q = 0;
    double RA = 0, sinDecl = 0, decl = 0, c = 0;
    // false when |c| > 1 or c is not a number (the sun does not cross the
    // zenith), and when a non-finite input leaves the clock time undefined
    bool hasEvent = false;
    double H = 0, T = 0, UT = 0, local = 0, hours = 0;
    int h = 0;
    double f = 0;
    int m = 0;
    double packed = 0;  // h + m / 100; 0 when there is no event
    std::string text;   // "h:mma/p", or "none"
};

// Reads the coordinate texts with readLeadingNumberGeneral.
EnginePreparation prepareEngine(std::string_view longitude, std::string_view latitude,
                                double zoneOffset, std::int16_t dstFlag, CivilDate date);

// Computes rising (rising = true) or setting from a preparation, keeping every
// working value. This is the reference the faster paths (RiseSetTimes,
// sunEvent) agree with; it recomputes sin(phi) and cos(phi) from phi.
EventTrace computeEvent(const EnginePreparation& prep, bool rising);

// The cosine of the zenith an event is computed for. The official zenith
// (90 degrees 50 minutes) is the one of sunrise and sunset; the others are the
// twilights (96, 102 and 108 degrees).
inline constexpr double kOfficialZenithCos = -0.0145439;
inline constexpr double kCivilZenithCos = -0.104528;
inline constexpr double kNauticalZenithCos = -0.207912;
inline constexpr double kAstronomicalZenithCos = -0.309017;

// Computes rising (rising = true) or setting for the zenith whose cosine is
// cosZenith (one of the constants above). For kOfficialZenithCos the result
// agrees with computeEvent: same clock time, no event exactly when its text is
// "none". Uses prep.sinPhi and prep.cosPhi, and keeps no trace.
SunEvent sunEvent(const EnginePreparation& prep, bool rising, double cosZenith);

// Rising and setting for one zenith at once: the same events as two calls of
// sunEvent, computed side by side.
std::array<SunEvent, 2> sunEvents(const EnginePreparation& prep, double cosZenith);

// The hour angle of setting, in radians, for the cosine c of the local hour
// angle: 1.5708 - atan(c / sqrt(1 - c * c)). At c = 1 and c = -1, where the
// quotient is undefined, the limits 1.5708 - 1.5708 (0) and 1.5708 + 1.5708
// are used. Not a number when |c| > 1 or c is not a number.
double hourAngleOf(double c);

// Formats a packed hours.minutes value (0 <= packed < 25) on the 12-hour
// clock, "h:mma/p": the whole part is the hour, the first two decimals
// (rounded to the nearest whole number) the minutes. Minutes of 60 or more
// carry into the hour, and hours outside 0..23 wrap around the day, so 24.00
// gives "12:00a". A value that is not finite gives "none".
std::string formatPackedTime(double packed);

}  // namespace crepusk
