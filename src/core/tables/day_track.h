// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A body's course through one day of a place's clock: its position at every
// step from local midnight to the next, with its rising, transit and setting
// added at their own minutes; and the place's clock at any moment, switch
// days included.
//
// The day tables keep one clock offset a day (the one in force at local
// noon). Here the day runs from its midnight on the clock of the day before
// to its end on its own clock, so a day on which daylight saving starts is
// 23 hours long and one on which it ends 25. The clock changes at 2:00 on
// the clock in force before, as it does in the United States and, for the
// start of summer time, in the European Union.

#include <cstdint>
#include <optional>
#include <vector>

#include "tables/body_position.h"
#include "tables/day_table.h"
#include "tables/moment.h"

namespace crepusk {

// The place's clock over one civil day.
struct DayTimeline {
    CivilDate date;
    std::int64_t startUtc = 0;   // local midnight, seconds since 1970 UTC
    std::int64_t endUtc = 0;     // the next local midnight (not part of the day)
    int offsetBefore = 0;        // minutes east of UTC from startUtc
    int offsetAfter = 0;         // minutes east of UTC from switchUtc on
    std::int64_t switchUtc = 0;  // the moment the clock changes; endUtc when it does not
    int offsetAt(std::int64_t utcSeconds) const {
        return utcSeconds < switchUtc ? offsetBefore : offsetAfter;
    }
};

// The clock of date at place (standardTime as for dayRow).
DayTimeline dayTimeline(const TablePlace& place, CivilDate date, bool standardTime = false);

// The moment a local clock reading names. With its own offset, that offset;
// without, the place's clock on that date: a time the clock skips as it goes
// forward is read on the clock before the switch (2:30 is 3:30 after it), a
// time it shows twice as it goes back is the first of the two.
std::int64_t momentOfReading(const TablePlace& place, const ClockReading& reading,
                             bool standardTime = false);

// The place's clock offset at a moment, minutes east of UTC, and the civil
// day whose timeline holds the moment.
struct ClockAt {
    CivilDate date;
    int offsetMinutes = 0;
};
ClockAt clockAt(const TablePlace& place, std::int64_t utcSeconds, bool standardTime = false);

enum class TrackMark { None, Rise, Transit, Set };

// "rise", "transit", "set"; "" for None.
std::string_view trackMarkName(TrackMark mark);

struct TrackRow {
    std::int64_t utcSeconds = 0;
    int utcOffsetMinutes = 0;  // the clock in force at the moment
    BodyPosition position;
    std::optional<double> shadow;  // the sun's shadow of TrackOptions::objectHeight, metres
    TrackMark mark = TrackMark::None;
};

struct TrackOptions {
    Body body = Body::Sun;
    int stepMinutes = 10;       // 1..60; a value outside is brought to the nearer end
    double objectHeight = 1.0;  // metres, for the sun's shadow
    bool standardTime = false;
};

// The body's track over date at place: a row every stepMinutes of elapsed
// time from local midnight up to (not including) the next local midnight
// (a step that does not divide the day leaves a last row less than a step
// before the end), and a marked row at each rising and setting (the day
// table's sunrise and sunset for the sun, at its method and elevation; the
// moon's upper limb 34' below the horizon) and at the transit (the sun on
// the meridian, found by the precise method; the moon's upper transit) that fall within the day,
// all in time order. The sun's positions come from its theory interpolated over the day (within
// 0.0001 degree of bodyPositionAt); the moon's from its theory at each row.
std::vector<TrackRow> dayTrack(const TablePlace& place, CivilDate date,
                               const TrackOptions& options);

// The position, and the sun's shadow, at one moment: the row --at prints.
TrackRow positionRow(const TablePlace& place, std::int64_t utcSeconds, const TrackOptions& options);

}  // namespace crepusk
