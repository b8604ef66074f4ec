// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Moments as seconds since 1970-01-01T00:00Z (proleptic Gregorian, no leap
// seconds), and the local clock of a day table at them. The table keeps one
// UTC offset for a whole day (the offset at its local noon), so a moment's
// local clock is that of the day it falls on under that day's offset.

#include <cstdint>
#include <optional>
#include <string>

#include "civil/civil_date.h"
#include "tables/day_table.h"

namespace crepusk {

inline constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to date (negative before it); date is clamped first.
// Year 0 is read as year -1, as CivilDate reads it.
std::int64_t daysSinceEpoch(CivilDate date);

// The inverse of daysSinceEpoch for any day count within +-2^40 days.
CivilDate dateOfDaysSinceEpoch(std::int64_t days);

// The day (as daysSinceEpoch counts) that a count of seconds since
// 1970-01-01T00:00 falls in: floor(seconds / 86400).
std::int64_t epochDayOf(std::int64_t seconds);

// A moment given as a local clock reading: a date, the second of that day
// (0..86399) and, when the reading names it, the UTC offset it was on
// (local = UTC + offset).
struct ClockReading {
    CivilDate date;
    int secondOfDay = 0;
    std::optional<int> utcOffsetMinutes;
};

// The moment of a reading; without an offset, the reading is the place's
// clock on that date (its row's UTC offset, standardTime as for dayRow).
std::int64_t utcSecondsOf(const TablePlace& place, const ClockReading& reading,
                          bool standardTime = false);

// The moment of a row's event that has a time (kind Time): its clock minute
// on the day it falls on (RowEvent::dayOffset) less the row's UTC offset.
std::int64_t eventUtcSeconds(const DayRow& row, const RowEvent& event);

// The UTC offset of the place's clock at a moment: that of the day whose
// local date the moment falls on under that day's own offset (the earlier
// day where two days both claim it, around a switch).
int utcOffsetAt(const TablePlace& place, std::int64_t utcSeconds, bool standardTime = false);

// "2026-03-29T20:09+02:00": the moment on a clock offsetMinutes from UTC, to
// the minute (seconds are dropped).
std::string isoLocalText(std::int64_t utcSeconds, int offsetMinutes);

// "2026-03-29T18:09:00Z".
std::string isoUtcText(std::int64_t utcSeconds);

}  // namespace crepusk
