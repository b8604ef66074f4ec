// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The days on which the sun or the moon rises, sets or crosses an altitude
// in a chosen direction: "on which days does the sun set straight down my
// street?".
//
// The events are those of the tables: the sun rises and sets when its
// centre stands 50' below a level horizon (geometric altitude -0.8333
// degree), the moon when its upper limb, seen from the place with its
// parallax, stands 34' below it; with an altitude given, the body's centre
// crosses that geometric altitude (no refraction; the moon topocentric).
// Positions come from the precise theories (solar/solar_position.h,
// moon/lunar_position.h), evaluated every half day for the moon and every
// day for the sun and interpolated between (a cubic through four nodes:
// within 0.0005 degree of the theory). The
// altitude is sampled every two hours; a sign change, or a parabola through
// three samples that dips across between two of them, brackets a crossing,
// which regula falsi then pins to under a tenth of a second. Each crossing
// is kept when its azimuth lies within the tolerance of the target, both
// sides of north included, and reported with the position of the full
// theory at that moment.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "civil/civil_date.h"
#include "tables/body_position.h"
#include "tables/day_table.h"
#include "tables/day_track.h"

namespace crepusk {

// Which crossings count: the rising (the body climbing through the altitude),
// the setting, or both.
enum class CrossingChoice { Rise, Set, Any };

// The longest search, in days: a hundred years.
inline constexpr int kMaxSearchDays = 36525;

struct AzimuthQuery {
    Body body = Body::Sun;
    double azimuthDeg = 0;    // the target, degrees from true north through east, 0..360
    double toleranceDeg = 1;  // how far either side of the target counts, 0 < t <= 45
    CrossingChoice event = CrossingChoice::Any;
    // The centre's geometric altitude in degrees, -90..90; nothing: rising and
    // setting as the tables have them.
    std::optional<double> altitudeDeg;
    // The days searched, both included, on the place's clock.
    CivilDate first, last;
    // The moon only: the least illuminated fraction at the moment, 0..1.
    std::optional<double> minIllumination;
    bool standardTime = false;  // the clock without daylight saving, as for dayRow
};

struct AzimuthMatch {
    CivilDate date;                     // the day on the place's clock
    std::int64_t utcSeconds = 0;        // the moment, to the nearest second
    int utcOffsetMinutes = 0;           // the clock in force at the moment
    int minuteOfDay = 0;                // the clock minute, rounded (0..1439; 23:59 at most)
    TrackMark event = TrackMark::Rise;  // Rise or Set
    BodyPosition position;              // at the moment, from the full theory
    // The moon only: the illuminated fraction at the moment (0..1) and the
    // day's phase as the calendar names it (moon/moon_phase.h); empty for the sun.
    std::optional<double> illumination;
    std::string_view phase;
};

// Every crossing of the query's kind between the first day's local midnight
// and the end of the last day whose azimuth lies within toleranceDeg of
// azimuthDeg, in time order. Empty for a place that is not a number, a
// tolerance that is not within 0 < t <= 45, an azimuth that is not a finite
// number, a first day after the last, or a range longer than kMaxSearchDays.
std::vector<AzimuthMatch> findAzimuthDates(const TablePlace& place, const AzimuthQuery& query);

// Whether azimuthDeg lies within toleranceDeg of targetDeg, either way
// round north (359.5 is within 1 of 0.2).
bool azimuthWithin(double azimuthDeg, double targetDeg, double toleranceDeg);

}  // namespace crepusk
