// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Day tables as text a person reads in a terminal (UTF-8, lines ended by LF,
// no blanks at line ends). A polar state shows as "****" (sun up all day) or
// "----" (sun down all day), followed by a legend, a missing value as blanks.

#include <span>
#include <string>
#include <string_view>

#include "tables/day_columns.h"
#include "tables/day_table.h"
#include "tables/text_clock.h"

namespace crepusk {

// A heading (place, coordinates, clock) and one aligned line per row with the
// columns' cells (by default: date, sunrise, sunset ("HH:MM"), day length,
// the three twilights' dawn and dusk, UTC offset and note), under the
// columns' titles and their group headings. For any run of days (a month,
// or a single day). The heading starts with title ("Sunrise and sunset for
// NAME"). The times of day (events, the moon's times) are written on clock,
// their columns as wide as its widest time; the notes keep "HH:MM".
constexpr std::string_view kDayTableTitle = "Sunrise and sunset";
std::string writeTextMonth(const TablePlace& place, std::span<const DayRow> rows, bool standardTime,
                           const ColumnSet& columns = defaultColumns(),
                           std::string_view title = kDayTableTitle, const TextClock& clock = {});

// The one-year rise and set table: a title block, one line per day 01..31
// with a "Rise Set" column pair per month, each time "hhmm", "****" for the
// sun up all day, "----" down all day, blank where the month has no such day,
// then the legends. rows are the days of one year (the year of the first
// row); days missing from rows are left blank. On another clock than the
// default, each time is that clock's, left-aligned in a column of its widest
// time, and the "h m" line is left out.
std::string writeTextYear(const TablePlace& place, std::span<const DayRow> rows, bool standardTime,
                          const TextClock& clock = {});

}  // namespace crepusk
