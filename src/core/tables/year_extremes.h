// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The days of a year table that hold its records: the earliest and latest
// sunrise, the earliest and latest sunset (on the place's clock, daylight
// saving included) and the longest and shortest day. Each is picked from
// the method's unrounded times, so exactly one day holds each even where
// several show the same minute; the first of the year on an exact tie. Only
// days with both a sunrise and a sunset take part; where the sun stays up
// (down) all day on some day there is no longest (shortest) day.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/day_table.h"
#include "tables/text_clock.h"

namespace crepusk {

enum class Extreme {
    EarliestSunrise,
    LatestSunrise,
    EarliestSunset,
    LatestSunset,
    LongestDay,
    ShortestDay
};

// "earliest sunrise", ... "shortest day": the note a row gets.
std::string_view extremeText(Extreme extreme);

struct ExtremeDay {
    Extreme extreme = Extreme::EarliestSunrise;
    std::size_t row = 0;  // index into the rows
};

// The record days among rows (rows of dayTable for place), in the order
// of Extreme.
std::vector<ExtremeDay> yearExtremes(const TablePlace& place, std::span<const DayRow> rows);

// Adds each record's text to its day's note.
void noteExtremes(std::span<DayRow> rows, const std::vector<ExtremeDay>& extremes);

// The records as lines for the foot of a text table:
// "Earliest sunrise   2026-06-14  04:18", the times on clock.
std::string extremesText(std::span<const DayRow> rows, const std::vector<ExtremeDay>& extremes,
                         const TextClock& clock = {});

}  // namespace crepusk
