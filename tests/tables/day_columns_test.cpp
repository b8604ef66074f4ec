// SPDX-License-Identifier: GPL-3.0-or-later
// The column list: a column is one entry, and every writer follows the list
// it is given (its order, a column added, a column left out).

#include "tables/day_columns.h"

#include <gtest/gtest.h>

#include <string>

#include "civil/zone_table.h"
#include "tables/csv_writer.h"
#include "tables/ics_writer.h"
#include "tables/json_writer.h"
#include "tables/text_table.h"

namespace crepusk {
namespace {

TablePlace newYork() {
    TablePlace place;
    place.name = "New York, NY";
    place.longitude = "74.00";
    place.latitude = "40.45";
    place.zoneEntry = std::string(zoneEntries()[9]);
    return place;
}

std::optional<std::string> dstValue(const DayRow& row) {
    if (!row.daylightSaving) return std::nullopt;
    return "yes";
}

// A column that exists only here: its one entry is all it takes.
const DayColumn kDstColumn{.name = "dst", .value = dstValue, .textTitle = "DST", .textWidth = 3};

ColumnSet withDstBeforeNote() {
    ColumnSet columns = defaultColumns();
    columns.insert(columns.end() - 1, &kDstColumn);
    return columns;
}

std::string lineOf(const std::string& text, int index, const std::string& end = "\n") {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find(end, start) + end.size();
    return text.substr(start, text.find(end, start) - start);
}

TEST(DayColumns, AnAddedColumnShowsInEveryWriter) {
    // 8 and 9 March 2025: daylight saving starts on the 9th.
    const auto rows = dayTable(newYork(), {2025, 3, 8}, {2025, 3, 9});
    const ColumnSet columns = withDstBeforeNote();

    const std::string csv = writeCsv(rows, columns);
    EXPECT_EQ(lineOf(csv, 0, "\r\n").substr(lineOf(csv, 0, "\r\n").rfind(",utc")),
              ",utc_offset,dst,note");
    EXPECT_EQ(lineOf(csv, 1, "\r\n").substr(lineOf(csv, 1, "\r\n").rfind("-05:00")), "-05:00,,");
    EXPECT_EQ(lineOf(csv, 2, "\r\n").substr(lineOf(csv, 2, "\r\n").rfind("-04:00")),
              "-04:00,yes,daylight saving starts");

    const std::string json = writeJson(rows, columns);
    EXPECT_NE(json.find("\"utc_offset\": \"-05:00\", \"dst\": null, \"note\": \"\""),
              std::string::npos);
    EXPECT_NE(json.find("\"dst\": \"yes\", \"note\": \"daylight saving starts\""),
              std::string::npos);

    // The text table: the title sits over its cells, and the note after it
    // keeps its place under its own title.
    const std::string text = writeTextMonth(newYork(), rows, false, columns);
    const std::string titles = lineOf(text, 4);
    const std::string switchDay = lineOf(text, 6);
    ASSERT_NE(titles.find("DST"), std::string::npos) << text;
    EXPECT_EQ(switchDay.substr(titles.find("DST"), 3), "yes") << text;
    EXPECT_EQ(switchDay.substr(titles.find("Note")), "daylight saving starts") << text;
}

TEST(DayColumns, WritersFollowTheChosenOrderAndLeaveOutTheRest) {
    const auto rows = dayTable(newYork(), {2025, 3, 1}, {2025, 3, 1});
    const ColumnSet columns{findColumn("sunset"), findColumn("date")};
    EXPECT_EQ(writeCsv(rows, columns), "sunset,date\r\n17:47,2025-03-01\r\n");
    EXPECT_EQ(writeJson(rows, columns),
              "[\n  {\"sunset\": \"17:47\", \"date\": \"2025-03-01\"}\n]\n");
    const std::string text = writeTextMonth(newYork(), rows, false, columns);
    EXPECT_EQ(lineOf(text, 4), "Set    Date");
    EXPECT_EQ(lineOf(text, 5), "17:47  2025-03-01");

    // iCalendar writes the events of the chosen columns only.
    const std::string ics = writeIcs(newYork(), rows, {{2025, 1, 1}}, "x", nullptr, columns);
    EXPECT_NE(ics.find("SUMMARY:Sunset at"), std::string::npos);
    EXPECT_EQ(ics.find("SUMMARY:Sunrise"), std::string::npos);
    EXPECT_EQ(findColumn("no_such_column"), nullptr);
}

TEST(DayColumns, TooltipLinesFollowTheColumnsTipEntries) {
    const struct {
        const char* name;
        TablePlace place;
        CivilDate day;
        std::vector<std::string> lines;
    } cases[] = {
        {"an ordinary day",
         newYork(),
         {2025, 3, 1},
         {"Sunrise 6:30a, sunset 5:47p", "Day length 11:17", "Civil dawn 6:03a, civil dusk 6:15p"}},
        {"midnight sun",
         {"Longyearbyen", "-15.38", "78.13", std::string(zoneEntries()[19]), DstMode::Off},
         {2025, 6, 21},
         {"The sun is up all day", "Day length 24:00", "No civil twilight"}},
        {"polar night",
         {"Longyearbyen", "-15.38", "78.13", std::string(zoneEntries()[19]), DstMode::Off},
         {2025, 12, 21},
         {"The sun is down all day", "Day length 00:00", "No civil twilight"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayTipLines(dayRow(c.place, c.day)), c.lines) << c.name;
    }
}

TEST(DayColumns, TheMoonsTooltipLineSaysWhatTheDayHas) {
    // python3-ephem's moon for 40 deg 45' N, 74 deg W on Eastern Standard Time
    // (tests/tools/moon_reference.py's settings): on 8 February 2026 the moon
    // sets at 9:55 and rises only after midnight.
    const struct {
        CivilDate day;
        const char* line;
    } cases[] = {
        {{2026, 2, 7}, "Moon rise 11:49p, set 9:31a, 67% lit, waning gibbous"},
        {{2026, 2, 8}, "Moon set 9:55a, no moonrise, 58% lit, waning gibbous"},
        {{2026, 3, 3}, "Moon rise 6:17p, set 6:29a, 100% lit, full moon at 6:38a"},
    };
    TablePlace place = newYork();
    place.moon = true;
    for (const auto& c : cases) {
        const std::vector<std::string> lines = dayTipLines(dayRow(place, c.day));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.line) << c.day.month << "-" << c.day.day;
    }
    // Without the moon's row, no line for it.
    EXPECT_EQ(dayTipLines(dayRow(newYork(), {2026, 2, 8})).size(), 3u);
    // --moon's columns go before the offset and the note, once each.
    const ColumnSet withMoon = withMoonColumns(withMoonColumns(defaultColumns()));
    ASSERT_EQ(withMoon.size(), defaultColumns().size() + 4);
    EXPECT_EQ(withMoon[withMoon.size() - 6]->name, "moonrise");
    EXPECT_EQ(withMoon[withMoon.size() - 2]->name, "utc_offset");
    EXPECT_TRUE(needsMoon(withMoon));
    EXPECT_FALSE(needsExtras(withMoon));
}

}  // namespace
}  // namespace crepusk
