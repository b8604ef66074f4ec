// SPDX-License-Identifier: GPL-3.0-or-later
// The next event plus an offset, and the sun's state at a moment: the
// answers agree with the day table's rows across midnight, daylight-saving
// switches, the turn of a year, polar days and a place far west of its
// zone's meridian.

#include <gtest/gtest.h>

#include <string>

#include "civil/zone_table.h"
#include "tables/moment.h"
#include "tables/next_event.h"
#include "tables/sky_state.h"
#include "tables/table_text.h"

namespace crepusk {
namespace {

// Builds a test place from a zone code: zoneNumberOfCode is treated as 1-based, so one is
// subtracted to index zoneEntries, and the last field is left null.
TablePlace place(std::string name, std::string longitude, std::string latitude,
                 std::string_view code, DstMode dst) {
    const std::string entry(zoneEntries()[static_cast<std::size_t>(zoneNumberOfCode(code) - 1)]);
    return {std::move(name), std::move(longitude), std::move(latitude), entry, dst, nullptr};
}

// The United States rule: 2026-03-08 and 2026-11-01 are its switch days.
const TablePlace kNewYork = place("New York", "74.00", "40.45", "EST", DstMode::Auto);
// Sunset comes after midnight, on the next day, in summer.
const TablePlace kFarWest = place("Far west", "135.00", "40.45", "EST", DstMode::On);
// Longitudes count west as positive, so "-15.38" lies east of Greenwich; DstMode::Off keeps these
// two places on one fixed offset all year.
const TablePlace kLongyearbyen = place("Longyearbyen", "-15.38", "78.13", "WUT", DstMode::Off);
// At latitude 90 the test below expects nextEvent to find no sunset at all from the epoch onward.
const TablePlace kPole = place("Pole", "0.00", "90.00", "WUT", DstMode::Off);

// A local clock reading of the place, "2026-03-07T17:30".
std::int64_t localMoment(const TablePlace& where, const std::string& text) {
    // Reads fixed columns of "YYYY-MM-DDTHH:MM": year at 0, month at 5, day at 8, hour at 11,
    // minute at 14.
    const CivilDate date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                         std::stoi(text.substr(8, 2))};
    // Seconds into the local day: "17:30" gives 17 * 3600 + 30 * 60 = 63000.
    const int second = std::stoi(text.substr(11, 2)) * 3600 + std::stoi(text.substr(14, 2)) * 60;
    // No offset is given, so the place's own zone and daylight-saving rules choose it.
    return utcSecondsOf(where, ClockReading{date, second, std::nullopt});
}

TEST(Moment, DaysSinceEpochRoundTripsAndKnowsItsAnchors) {
    EXPECT_EQ(daysSinceEpoch({1970, 1, 1}), 0);
    // 1970 to 2000 is 30 * 365 + 7 leap days = 10957 days, plus January's 31 and a leap February's
    // 29 gives 11017.
    EXPECT_EQ(daysSinceEpoch({2000, 3, 1}), 11017);
    EXPECT_EQ(daysSinceEpoch({1, 1, 1}), -719162);
    // Year -1 comes straight before year 1, so the day before 0001-01-01 is -1-12-31 and is one
    // day lower.
    EXPECT_EQ(daysSinceEpoch({-1, 12, 31}), -719163);  // no year 0
    EXPECT_EQ(daysSinceEpoch({9999, 12, 31}), 2932896);
    // A step of 997 samples about 3800 days from before year 1 to after 9999, checking that date
    // and day count convert back and forth and that nextDay agrees with adding one.
    for (std::int64_t day = -800000; day < 3000000; day += 997) {
        const CivilDate date = dateOfDaysSinceEpoch(day);
        ASSERT_EQ(daysSinceEpoch(date), day) << isoDate(date);
        ASSERT_EQ(nextDay(date), dateOfDaysSinceEpoch(day + 1)) << isoDate(date);
    }
    // One second before the epoch must fall on the previous day, not round toward zero.
    EXPECT_EQ(isoUtcText(-1), "1969-12-31T23:59:59Z");
    // An offset of -330 minutes moves midnight UTC back 5 h 30 to 18:30 the day before.
    EXPECT_EQ(isoLocalText(0, -330), "1969-12-31T18:30-05:30");
}

struct NextCase {
    const char* name;
    const TablePlace* where;
    const char* event;
    // Added to the event's time; negative values reach before it.
    int offsetMinutes;
    const char* now;       // the place's local clock
    const char* expected;  // local time with its offset
    const char* day;       // the row the event belongs to
};

TEST(NextEvent, MatchesTheTableAcrossMidnightSwitchesAndYears) {
    // Worked case: sunset 17:54 EST plus 12 hours is 05:54 EST, which after the switch at 2:00
    // reads 06:54 EDT the next day, while the row stays the earlier day's.
    const NextCase cases[] = {
        {"later the same day", &kNewYork, "sunset", 0, "2026-03-07T12:00", "2026-03-07T17:54-05:00",
         "2026-03-07"},
        {"the same minute is not after now", &kNewYork, "sunset", 0, "2026-03-07T17:54",
         "2026-03-08T18:55-04:00", "2026-03-08"},
        {"an offset already past: the switch day's", &kNewYork, "sunset", -30, "2026-03-07T17:30",
         "2026-03-08T18:25-04:00", "2026-03-08"},
        {"+12:00 crosses midnight into the switch day", &kNewYork, "sunset", 12 * 60,
         "2026-03-07T20:00", "2026-03-08T06:54-04:00", "2026-03-07"},
        {"-12:00 reaches back from the switch day", &kNewYork, "sunrise", -12 * 60,
         "2026-03-07T18:00", "2026-03-07T18:20-05:00", "2026-03-08"},
        {"the day the clock goes back", &kNewYork, "sunrise", 0, "2026-11-01T00:00",
         "2026-11-01T06:26-05:00", "2026-11-01"},
        {"the last day of a year", &kNewYork, "sunset", 0, "2026-12-31T17:00",
         "2027-01-01T16:39-05:00", "2027-01-01"},
        {"+12:00 from the last day into the next year", &kNewYork, "sunset", 12 * 60,
         "2026-12-31T20:00", "2027-01-01T04:38-05:00", "2026-12-31"},
        {"far west: the sunset after midnight", &kFarWest, "sunset", 0, "2026-06-20T23:00",
         "2026-06-21T00:35-04:00", "2026-06-20"},
        {"far west: past it, the next day's", &kFarWest, "sunset", 0, "2026-06-21T01:00",
         "2026-06-22T00:35-04:00", "2026-06-21"},
        {"polar day skipped to the first sunset", &kLongyearbyen, "sunset", 0, "2026-05-01T12:00",
         "2026-08-25T23:12+01:00", "2026-08-25"},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DayColumn* column = findEventColumn(c.event);
        ASSERT_NE(column, nullptr);
        // The result holds the UTC moment, the offset in force then and the date of the row it
        // came from.
        const std::optional<NextEvent> next =
            nextEvent(*c.where, *column, c.offsetMinutes, localMoment(*c.where, c.now));
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(isoLocalText(next->utcSeconds, next->utcOffsetMinutes), c.expected);
        EXPECT_EQ(isoDate(next->day), c.day);
    }
}

// For every offset from -12:00 to +12:00, the answer is an event plus the
// offset, after now, and no such moment lies between now and it.
TEST(NextEvent, NothingIsSkippedForAnyOffset) {
    // Each "now" lies near a midnight or a daylight-saving switch, where a wrong day or offset
    // would most likely show.
    for (const char* now : {"2026-03-07T22:10", "2026-03-08T01:30", "2026-10-31T23:59"}) {
        const std::int64_t nowSeconds = localMoment(kNewYork, now);
        // Used only to label failures.
        const CivilDate day = dateOfDaysSinceEpoch(epochDayOf(nowSeconds));
        // Five days either side is wider than any event plus an offset of at most twelve hours
        // needs.
        const std::vector<DayRow> rows =
            dayTable(kNewYork, dateOfDaysSinceEpoch(epochDayOf(nowSeconds) - 5),
                     dateOfDaysSinceEpoch(epochDayOf(nowSeconds) + 5));
        for (const char* event : {"sunrise", "sunset", "astronomical_dusk"}) {
            const DayColumn& column = *findEventColumn(event);
            // 49 offsets in half-hour steps, both ends included.
            for (int offset = -12 * 60; offset <= 12 * 60; offset += 30) {
                SCOPED_TRACE(std::string(now) + " " + event + " " + std::to_string(offset));
                const std::optional<NextEvent> next =
                    nextEvent(kNewYork, column, offset, nowSeconds);
                ASSERT_TRUE(next.has_value()) << isoDate(day);
                EXPECT_GT(next->utcSeconds, nowSeconds);
                bool found = false;
                for (const DayRow& row : rows) {
                    // The pointer to member picks this column's event field out of the row, and
                    // eventUtcSeconds turns it into a UTC moment.
                    const std::int64_t at = eventUtcSeconds(row, row.*column.event) + offset * 60;
                    // No event plus offset may lie strictly between now and the answer, or
                    // nextEvent skipped one.
                    EXPECT_FALSE(at > nowSeconds && at < next->utcSeconds) << isoDate(row.date);
                    // The answer must match a row by both moment and row date.
                    found = found || (at == next->utcSeconds && row.date == next->day);
                }
                EXPECT_TRUE(found);
            }
        }
    }
}

// A place where the event never comes gives nullopt, and names that are columns but not events, or
// differ only in case, give null.
TEST(NextEvent, NoneWhereTheEventNeverHappensAndNoNonEvents) {
    EXPECT_FALSE(nextEvent(kPole, *findEventColumn("sunset"), 0, 0).has_value());
    EXPECT_EQ(findEventColumn("day_length"), nullptr);
    EXPECT_EQ(findEventColumn("date"), nullptr);
    EXPECT_EQ(findEventColumn("Sunset"), nullptr);
    EXPECT_EQ(eventNames().front(), "sunrise");
    // The eight events of the default table, then those of the extras.
    EXPECT_EQ(eventNames().size(), 19u);
    // The extras start after the default table's eight events.
    EXPECT_EQ(eventNames()[8], "solar_noon");
    EXPECT_NE(findEventColumn("golden_evening_start"), nullptr);
}

// Each band must start at its crossing minute, so that minute already gives the new state.
TEST(SkyState, BandsStartAtTheirCrossingMinute) {
    // New York, 2026-03-07: astronomical dawn 04:50, nautical 05:22, civil
    // 05:54, sunrise 06:21; sunset 17:54, civil dusk 18:21, nautical 18:53,
    // astronomical 19:25.
    const struct {
        const TablePlace* where;
        const char* now;
        SkyState expected;
    } cases[] = {
        {&kNewYork, "2026-03-07T03:00", SkyState::Night},
        {&kNewYork, "2026-03-07T04:50", SkyState::Astronomical},
        {&kNewYork, "2026-03-07T05:30", SkyState::Nautical},
        {&kNewYork, "2026-03-07T06:20", SkyState::Civil},
        {&kNewYork, "2026-03-07T06:21", SkyState::Day},
        {&kNewYork, "2026-03-07T17:53", SkyState::Day},
        {&kNewYork, "2026-03-07T17:54", SkyState::Civil},
        {&kNewYork, "2026-03-07T18:21", SkyState::Nautical},
        {&kNewYork, "2026-03-07T18:53", SkyState::Astronomical},
        {&kNewYork, "2026-03-07T19:25", SkyState::Night},
        {&kFarWest, "2026-06-21T00:20", SkyState::Day},
        {&kFarWest, "2026-06-21T00:40", SkyState::Civil},
        {&kLongyearbyen, "2026-06-21T00:00", SkyState::Day},
        {&kLongyearbyen, "2026-12-21T12:00", SkyState::Nautical},
        {&kLongyearbyen, "2026-12-21T00:00", SkyState::Night},
    };
    // Cases include the far-west sunset at 00:35, which falls after local midnight, and
    // Longyearbyen's midnight sun and polar night.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.where->name) + " " + c.now);
        // Both sides go through skyStateName, so a mismatch prints names.
        EXPECT_EQ(skyStateName(skyStateAt(*c.where, localMoment(*c.where, c.now))),
                  skyStateName(c.expected));
    }
}

// Each state's name must read back to the same state, and unknown or empty names must give
// nullopt.
TEST(SkyState, NamesReadBack) {
    for (SkyState state : {SkyState::Day, SkyState::Civil, SkyState::Nautical,
                           SkyState::Astronomical, SkyState::Night}) {
        EXPECT_EQ(skyStateNamed(skyStateName(state)), state);
    }
    EXPECT_FALSE(skyStateNamed("dusk").has_value());
    EXPECT_FALSE(skyStateNamed("").has_value());
}

}  // namespace
}  // namespace crepusk
