// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One day at a place, as the day pictures draw it: the sun's and the moon's
// tracks (tables/day_track.h) from local midnight to midnight, the sun's
// path on the two solstices of the year for comparison, and now when the
// day is today. The window's pictures and crepusk-table's --chart day and
// --chart path are drawn from it.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/day_track.h"

namespace crepusk {

struct DayChart {
    std::string title;  // "Denver, CO, 21 December 2026"
    CivilDate date;
    DayTimeline timeline;
    double objectHeight = 1;                               // metres, for the shadow the texts give
    std::vector<TrackRow> sun, moon;                       // every 5 minutes and at their events
    std::vector<TrackRow> juneSolstice, decemberSolstice;  // the sun every 10 minutes
    std::optional<std::int64_t> now;  // the moment, when it falls within the day
    bool standardTime = false;
    // How the pictures write a time of day (minutes after midnight, 0..1439);
    // empty: "15:00".
    std::function<QString(int minuteOfDay)> clock;
};

// The title in the language's date format: "Denver, CO, 21 December 2026".
QString dayChartTitle(const std::string& placeName, CivilDate date);

// The chart of date at place. nowUtc is the clock's now (seconds since 1970
// UTC); it is kept only when it falls within the day.
DayChart dayChart(const TablePlace& place, CivilDate date, std::optional<std::int64_t> nowUtc,
                  bool standardTime = false);

// The minutes of a moment from the day's local midnight (elapsed time: the
// day is 23 or 25 hours long on a switch day).
double chartMinute(const DayChart& chart, std::int64_t utcSeconds);
// The length of the day in minutes of elapsed time.
double chartLength(const DayChart& chart);

// The place's clock at a moment of the chart's day, in minutes after its
// midnight (0..1439).
int chartClockMinute(const DayChart& chart, std::int64_t utcSeconds);
// "15:00" (or as chart.clock writes it): the place's clock at a moment of
// the chart's day.
QString chartClockText(const DayChart& chart, std::int64_t utcSeconds);

// The day in a few sentences, for a screen reader and the SVG's
// description: when and how high the sun stands highest, where it rises and
// sets, and the length of the day (or that it stays up or down).
QString daySummaryText(const DayChart& chart);

// The marked row of the sun's track, if the day has it.
const TrackRow* sunEvent(const DayChart& chart, TrackMark mark);

}  // namespace crepusk
