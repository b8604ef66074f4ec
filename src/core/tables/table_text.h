// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts the table writers share: dates, clock times, offsets, the place's
// coordinates and what clock a table is in. UTF-8.

#include <optional>
#include <string>
#include <string_view>

#include "civil/civil_date.h"
#include "tables/day_table.h"

namespace crepusk {

// text with every control character (U+0000..U+001F, U+007F, U+0080..U+009F)
// shown as "?", so that a name from a file cannot move a terminal's cursor or
// colour it (U+009B starts a terminal's escape sequence as ESC [ does).
std::string printableText(std::string_view text);

// Whether the UTF-8 text holds a C1 control character (U+0080..U+009F) at i.
bool isC1ControlAt(std::string_view text, std::size_t i);

// "2025-03-01". Years 1..9999 take four digits; others are written as numbers.
std::string isoDate(CivilDate date);

// A minute of the day on the 24-hour clock, "HH:MM": 5 gives "00:05", 1067
// "17:47". Any int is wrapped into one day.
std::string clockText(int minuteOfDay);

// An event's clock time, or nothing when the event has no time.
std::optional<std::string> eventClockText(const RowEvent& event);

// Day length "HH:MM" ("24:00" up all day, "00:00" down all day), or nothing
// when the day has no length (dayLengthMinutes).
std::optional<std::string> dayLengthText(const DayRow& row);

// "-05:00", "+05:30", "+00:00".
std::string utcOffsetText(int offsetMinutes);

// A packed degrees.minutes engine text ("-15.38") split into whole degrees
// and minutes and whether it was negative.
struct DegreesMinutes {
    long degrees = 0;
    int minutes = 0;
    bool negative = false;
};
DegreesMinutes degreesMinutesOf(std::string_view engineText);

// "40°45′ N, 74°00′ W" from the place's engine texts.
std::string coordinatesText(const TablePlace& place);

// The zone's name, the entry's text before " (" ("Eastern Time"); the whole
// entry when it has none.
std::string zoneNameOf(std::string_view zoneEntry);

// What clock a table's times are on, for its heading:
//   standard time (standardTime, or DstMode::Off): "Eastern Standard Time (UTC-05:00)"
//   DstMode::On:   "Eastern Daylight Time (UTC-04:00)"
//   DstMode::Auto: "Eastern Time (UTC-05:00), daylight saving as in the United States"
// A zone name ending in " Time" has "Standard" or "Daylight" put before that
// word; another name has " Standard Time" or " Daylight Time" added.
std::string clockBasisText(const TablePlace& place, bool standardTime);

// The same as values, for a window to word in its language.
struct ClockBasis {
    enum class Kind {
        Standard,  // standard time all year
        Daylight,  // daylight-saving time all year
        ByRule,    // standard time, daylight saving on the days rule gives
    };
    Kind kind = Kind::Standard;
    std::string zoneName;      // the zone list's name: "Eastern Time"
    std::string zoneStem;      // the name without a trailing " Time": "Eastern"
    int utcOffsetMinutes = 0;  // of the clock kind says (ByRule: standard time)
    // ByRule: the time-zone database id of the rule ("Europe/Amsterdam"),
    // empty for the United States rule.
    std::string ruleId;
};
ClockBasis clockBasisOf(const TablePlace& place, bool standardTime);

// "; precise method" when the place's times come from a method other than
// the almanac, the window's own; empty otherwise.
std::string methodText(const TablePlace& place);

}  // namespace crepusk
