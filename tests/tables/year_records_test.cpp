// SPDX-License-Identifier: GPL-3.0-or-later
// The seasons on a place's clock and a year's record days.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "solar/precise_sky.h"
#include "tables/moment.h"
#include "tables/seasons_table.h"
#include "tables/year_extremes.h"

namespace crepusk {
namespace {

TablePlace denver() {
    TablePlace place;
    place.name = "Denver, CO";
    place.longitude = "104.59";
    place.latitude = "39.44";
    place.zoneEntry = "Mountain Time (MST)  -7:00";
    place.sky = &preciseSky();
    return place;
}

TEST(SeasonRows, LocalTimeFollowsTheDaysClock) {
    // 2026's March equinox is 14:45:53 UT, the December solstice 20:49:59 UT.
    TablePlace place = denver();
    const std::vector<SeasonRow> rows = seasonRows(place, 2026);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(isoLocalText(rows[0].utcSeconds, rows[0].utcOffsetMinutes), "2026-03-20T08:46-06:00");
    EXPECT_EQ(isoLocalText(rows[3].utcSeconds, rows[3].utcOffsetMinutes), "2026-12-21T13:50-07:00");
    // On standard time all year, the March equinox is an hour earlier.
    EXPECT_EQ(seasonRows(place, 2026, true)[0].utcOffsetMinutes, -7 * 60);
}

std::map<Extreme, CivilDate> recordDays(const TablePlace& place, int year) {
    const std::vector<DayRow> rows = dayTable(place, {year, 1, 1}, {year, 12, 31});
    std::map<Extreme, CivilDate> days;
    for (const ExtremeDay& e : yearExtremes(place, rows)) {
        EXPECT_FALSE(days.contains(e.extreme));
        days[e.extreme] = rows[e.row].date;
    }
    return days;
}

TEST(YearExtremes, OneDayEachFromTheUnroundedTimes) {
    // Denver, precise, 2026: several days show the same rounded length
    // around each solstice; the unrounded ones pick the solstice's day.
    const std::map<Extreme, CivilDate> days = recordDays(denver(), 2026);
    ASSERT_EQ(days.size(), 6u);
    EXPECT_EQ(days.at(Extreme::LongestDay), (CivilDate{2026, 6, 21}));
    EXPECT_EQ(days.at(Extreme::ShortestDay), (CivilDate{2026, 12, 21}));
    // The earliest sunset comes weeks before the shortest day, the latest
    // sunrise (by the clock, daylight saving included) just before it ends.
    EXPECT_EQ(days.at(Extreme::EarliestSunset), (CivilDate{2026, 12, 7}));
    EXPECT_EQ(days.at(Extreme::LatestSunrise), (CivilDate{2026, 10, 31}));
    EXPECT_EQ(days.at(Extreme::EarliestSunrise), (CivilDate{2026, 6, 14}));
    EXPECT_EQ(days.at(Extreme::LatestSunset), (CivilDate{2026, 6, 27}));
}

TEST(YearExtremes, PolarYearHasNoLongestOrShortestDay) {
    TablePlace tromso = denver();
    tromso.longitude = "-18.58";
    tromso.latitude = "69.40";
    tromso.zoneEntry = "West European Time (WUT)  +1:00";
    const std::map<Extreme, CivilDate> days = recordDays(tromso, 2026);
    EXPECT_FALSE(days.contains(Extreme::LongestDay));
    EXPECT_FALSE(days.contains(Extreme::ShortestDay));
    // The latest sunrise is the first after the polar night.
    EXPECT_EQ(days.at(Extreme::LatestSunrise), (CivilDate{2026, 1, 15}));
}

TEST(YearExtremes, NotesJoinTheDaysOwnNotes) {
    TablePlace place = denver();
    std::vector<DayRow> rows = dayTable(place, {2026, 1, 1}, {2026, 12, 31});
    noteExtremes(rows, yearExtremes(place, rows));
    const auto noteOf = [&](CivilDate date) {
        return std::find_if(rows.begin(), rows.end(),
                            [&](const DayRow& r) { return r.date == date; })
            ->note;
    };
    EXPECT_EQ(noteOf({2026, 6, 21}), "longest day");
    EXPECT_EQ(noteOf({2026, 12, 7}), "earliest sunset");
    EXPECT_EQ(noteOf({2026, 3, 8}), "daylight saving starts");
    const std::size_t noted = std::count_if(rows.begin(), rows.end(), [](const DayRow& r) {
        return r.note.find("est ") != std::string::npos;
    });
    EXPECT_EQ(noted, 6u);
}

}  // namespace
}  // namespace crepusk
