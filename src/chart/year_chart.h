// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A year of one place as the chart draws it: the day table's rows of the
// year, and for each day which part of the sky's state each minute of the
// local clock is in. Everything comes from the rows; nothing is computed
// again.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "civil/civil_date.h"
#include "tables/day_table.h"

namespace crepusk {

// The sun's state, darkest first: below -18 degrees, then the three
// twilights, then between sunrise and sunset.
enum class SkyBand { Night, Astronomical, Nautical, Civil, Day };
inline constexpr int kSkyBands = 5;

struct YearChart {
    int year = 1;
    // Every day of the year, 1 January first (365 or 366 rows).
    std::vector<DayRow> rows;
    // 31 December of the year before and 1 January of the year after: an
    // event of theirs can fall on the year's first or last day (a sunset
    // after midnight).
    std::optional<DayRow> before, after;
    std::string title;     // "Amsterdam, Netherlands, 2026"
    std::string subtitle;  // coordinates, clock and daylight-saving rule, method
    // Today's index into rows when today is a day of the year.
    std::optional<int> today;
    // The method's name, "almanac" or "precise".
    std::string method;
    // How the hours at the side are written (minutes after midnight, 0 and
    // 1440 both midnight); empty: "06:00", and "24:00" at the top.
    std::function<QString(int minuteOfDay)> clock;
};

// The hour labels at the side of the chart, from 00:00 at the bottom to
// midnight at the top: chart.clock's, or "00:00" .. "24:00".
QString yearChartHourText(const YearChart& chart, int hour);

// The chart of year for place: its day table with the extras (solar noon),
// on the clock the place's daylight saving gives (standard time all year
// with standardTime).
YearChart yearChart(const TablePlace& place, int year, std::optional<CivilDate> today,
                    bool standardTime = false);

// The minutes [first, second) of the day rows[index]'s date, on its clock,
// in which the sun is in band or a brighter one. A band's edges are its
// events' minutes: the sun is in the brighter band from the minute of its
// rising and out of it from the minute of its setting. An event of the day
// before or after that falls on this date counts on this date. A day whose
// own row has neither event as a time is all in the band or all out of it,
// as its polar state says; an event whose day has the other event "down all
// day" (a sunset on a day the sun does not rise) is left out, as the table's
// note calls the day dark.
std::vector<std::pair<int, int>> brighterThan(const YearChart& chart, int index, SkyBand band);

// The band of minute (0..1439) of the day rows[index].
SkyBand bandAt(const YearChart& chart, int index, int minute);

// The minute of the day's sunrise and sunset on its date, when one falls on
// it (the first one, for a date with two).
std::optional<int> sunriseOn(const YearChart& chart, int index);
std::optional<int> sunsetOn(const YearChart& chart, int index);

// What a reader is told of the year.
struct YearSummary {
    // The first longest and shortest day and their lengths in minutes
    // (dayLengthMinutes); nothing in a year without a day of its own length.
    std::optional<std::pair<int, int>> longest, shortest;  // {index, minutes}
    // The days on which the clock changes (the first day of the new offset).
    std::vector<int> dstStarts, dstEnds;
};
YearSummary yearSummary(const YearChart& chart);

// "Daylight", "Civil twilight", ...
const char* skyBandName(SkyBand band);
// The band's name in the user's language.
QString skyBandText(SkyBand band);

}  // namespace crepusk
