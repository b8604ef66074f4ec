// SPDX-License-Identifier: GPL-3.0-or-later
// Day tables: rows agree with the window's engine texts, polar states and
// daylight-saving switches are noted, events after midnight keep their day.

#include "tables/day_table.h"

#include <gtest/gtest.h>

#include <string>

#include "civil/dst_window.h"
#include "civil/zone_table.h"
#include "solar/engine.h"

namespace crepusk {
namespace {

std::string entryOf(std::string_view code) {
    return std::string(zoneEntries()[static_cast<std::size_t>(zoneNumberOfCode(code) - 1)]);
}

TablePlace place(std::string name, std::string longitude, std::string latitude,
                 std::string_view code, DstMode dst) {
    return {std::move(name), std::move(longitude), std::move(latitude), entryOf(code), dst,
            nullptr};
}

std::string textOf(const RowEvent& event) {
    return event.kind == EventKind::Time ? formatMinuteOfDay(event.minuteOfDay) : "none";
}

const TablePlace kNewYork = place("New York", "74.00", "40.45", "EST", DstMode::Auto);
const TablePlace kLongyearbyen = place("Longyearbyen", "-15.38", "78.13", "WUT", DstMode::Off);

TEST(DayTable, WorkedExample) {
    const DayRow row = dayRow(kNewYork, {2025, 3, 1});
    EXPECT_EQ(row.sunrise, (RowEvent{EventKind::Time, 6 * 60 + 30, 0}));
    EXPECT_EQ(row.sunset, (RowEvent{EventKind::Time, 17 * 60 + 47, 0}));
    EXPECT_EQ(dayLengthMinutes(row), 11 * 60 + 17);
    EXPECT_EQ(row.utcOffsetMinutes, -5 * 60);
    EXPECT_FALSE(row.daylightSaving);
    EXPECT_EQ(row.note, "");
    // Each deeper twilight starts earlier and ends later.
    EXPECT_LT(row.civilDawn.minuteOfDay, row.sunrise.minuteOfDay);
    EXPECT_LT(row.nauticalDawn.minuteOfDay, row.civilDawn.minuteOfDay);
    EXPECT_LT(row.astronomicalDawn.minuteOfDay, row.nauticalDawn.minuteOfDay);
    EXPECT_GT(row.astronomicalDusk.minuteOfDay, row.nauticalDusk.minuteOfDay);
}

TEST(DayTable, EverySunriseAndSunsetOfAYearIsTheWindowsText) {
    // The window computes with its daylight-saving box set by the United
    // States rule of the day's year (automatic places), or as the box stands.
    const TablePlace places[] = {
        kNewYork,
        kLongyearbyen,
        place("Sydney", "-151.13", "-33.52", "EAT", DstMode::Off),
        place("Far west", "135.00", "40.45", "EST", DstMode::On),
        place("Far east", "0.00", "40.45", "EST", DstMode::Auto),
        place("Chatham", "176.33", "-43.57", "E12", DstMode::Auto),
        place("Kolkata", "-88.22", "22.34", "IND", DstMode::Off),
    };
    for (const TablePlace& p : places) {
        for (int year : {2024, 2025}) {
            const std::vector<DayRow> rows = dayTable(p, {year, 1, 1}, {year, 12, 31});
            ASSERT_EQ(rows.size(), isLeapYear(year) ? 366u : 365u);
            for (const DayRow& row : rows) {
                const bool dst = p.dst == DstMode::On ||
                                 (p.dst == DstMode::Auto && isUsDaylightSaving(row.date));
                const RiseSetTexts window =
                    RiseSetTimes(p.longitude, p.latitude, zoneOffsetOf(p.zoneEntry),
                                 dst ? std::int16_t{-1} : std::int16_t{0}, row.date);
                SCOPED_TRACE(p.name + " " + std::to_string(row.date.month) + "/" +
                             std::to_string(row.date.day) + "/" + std::to_string(year));
                ASSERT_EQ(textOf(row.sunrise), window.sunrise);
                ASSERT_EQ(textOf(row.sunset), window.sunset);
                ASSERT_EQ(row.daylightSaving, dst);
            }
        }
    }
}

TEST(DayTable, PolarPlaceThroughAYear) {
    // 78 degrees 13 minutes north: one run of days with the sun up all day
    // around midsummer, one with it down all day around midwinter.
    const std::vector<DayRow> rows = dayTable(kLongyearbyen, {2025, 1, 1}, {2025, 12, 31});
    int up = 0, down = 0, runs = 0;
    EventKind previous = EventKind::Time;
    for (const DayRow& row : rows) {
        const EventKind kind = row.sunrise.kind;
        if (kind != previous) ++runs;
        previous = kind;
        ASSERT_NE(kind, EventKind::Undefined);
        if (kind == EventKind::SunUpAllDay && row.sunset.kind == kind) {
            ++up;
            EXPECT_EQ(dayLengthMinutes(row), 24 * 60);
            EXPECT_EQ(row.note, "sun up all day");
        } else if (kind == EventKind::SunDownAllDay && row.sunset.kind == kind) {
            ++down;
            EXPECT_EQ(dayLengthMinutes(row), 0);
            EXPECT_EQ(row.note, "sun down all day");
        } else if (kind == EventKind::Time && row.sunset.kind == EventKind::Time) {
            EXPECT_EQ(row.note, "");
        }
    }
    // Midnight sun from late April to late August, polar night from late
    // October to mid February (split by the new year).
    EXPECT_GE(up, 120);
    EXPECT_LE(up, 135);
    EXPECT_GE(down, 100);
    EXPECT_LE(down, 120);
    EXPECT_LE(runs, 6);  // down, time, up, time, down (and a mixed day or two)
    const DayRow midsummer = dayRow(kLongyearbyen, {2025, 6, 21});
    EXPECT_EQ(midsummer.sunrise.kind, EventKind::SunUpAllDay);
    EXPECT_EQ(midsummer.civilDusk.kind, EventKind::SunUpAllDay);
    const DayRow midwinter = dayRow(kLongyearbyen, {2025, 12, 21});
    EXPECT_EQ(midwinter.sunset.kind, EventKind::SunDownAllDay);
    EXPECT_EQ(midwinter.civilDawn.kind, EventKind::SunDownAllDay);
    // At noon the sun is less than 12 degrees down: a nautical dawn but no civil one.
    EXPECT_EQ(midwinter.nauticalDawn.kind, EventKind::Time);
    // Deep twilights end before the sunrise does: in early March there is a
    // sunrise but no astronomical night.
    const DayRow april = dayRow(kLongyearbyen, {2025, 4, 10});
    EXPECT_EQ(april.sunrise.kind, EventKind::Time);
    EXPECT_EQ(april.astronomicalDawn.kind, EventKind::SunUpAllDay);
}

TEST(DayTable, DaylightSavingSwitchDaysAreNoted) {
    const struct {
        const char* name;
        CivilDate date;
        const char* note;
        int offset;
    } cases[] = {
        {"day before start", {2025, 3, 8}, "", -300},
        {"start", {2025, 3, 9}, "daylight saving starts", -240},
        {"day after start", {2025, 3, 10}, "", -240},
        {"day before end", {2025, 11, 1}, "", -240},
        {"end", {2025, 11, 2}, "daylight saving ends", -300},
        {"old rule start", {2006, 4, 2}, "daylight saving starts", -240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Alone and within a table that starts the day before.
        const DayRow row = dayRow(kNewYork, c.date);
        EXPECT_EQ(row.note, c.note);
        EXPECT_EQ(row.utcOffsetMinutes, c.offset);
        const auto rows = dayTable(kNewYork, previousDay(c.date), c.date);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].note, c.note);
    }
    // The clock moves an hour; the sun does not.
    const DayRow before = dayRow(kNewYork, {2025, 3, 8});
    const DayRow start = dayRow(kNewYork, {2025, 3, 9});
    EXPECT_NEAR(start.sunrise.minuteOfDay - before.sunrise.minuteOfDay, 60 - 1, 1);

    // Fixed modes and standard time never switch, so nothing is noted.
    TablePlace on = kNewYork;
    on.dst = DstMode::On;
    EXPECT_EQ(dayRow(on, {2025, 3, 9}).note, "");
    EXPECT_EQ(dayRow(on, {2025, 1, 9}).utcOffsetMinutes, -240);
    for (const DayRow& row : dayTable(on, {2025, 1, 1}, {2025, 12, 31}, true)) {
        ASSERT_EQ(row.utcOffsetMinutes, -300);
        ASSERT_FALSE(row.daylightSaving);
        ASSERT_EQ(row.note, "");
    }
}

TEST(DayTable, AutoFollowsThePlacesOwnRule) {
    class JulyOnly final : public DaylightSavingRule {
    public:
        bool inForce(CivilDate date) const override { return date.month == 7; }
        std::string name() const override { return "July"; }
    };
    const JulyOnly july;
    TablePlace p = place("Somewhere", "-5.00", "52.00", "WUT", DstMode::Auto);
    p.rule = &july;
    const auto rows = dayTable(p, {2025, 6, 30}, {2025, 8, 1});
    EXPECT_EQ(rows.front().utcOffsetMinutes, 60);
    EXPECT_EQ(rows[1].note, "daylight saving starts");
    EXPECT_EQ(rows[1].utcOffsetMinutes, 120);
    EXPECT_EQ(rows.back().note, "daylight saving ends");
}

TEST(DayTable, EventsAfterMidnightKeepTheirDay) {
    // 135 degrees west on Eastern daylight time: solar noon near 5 p.m., the
    // midsummer sunset after midnight. 30 degrees east on Eastern daylight time: the
    // sunrise before the day's midnight. Either way the day is as long as in
    // New York at the same latitude.
    const DayRow newYork = dayRow(kNewYork, {2025, 6, 21});
    const DayRow west = dayRow(place("West", "135.00", "40.45", "EST", DstMode::On), {2025, 6, 21});
    const DayRow east = dayRow(place("East", "-30.00", "40.45", "EST", DstMode::On), {2025, 6, 21});
    ASSERT_EQ(west.sunset.kind, EventKind::Time);
    EXPECT_LT(west.sunset.minuteOfDay, 60);
    EXPECT_EQ(west.sunset.dayOffset, 1);
    EXPECT_EQ(west.sunrise.dayOffset, 0);
    EXPECT_GT(east.sunrise.minuteOfDay, 22 * 60);
    EXPECT_EQ(east.sunrise.dayOffset, -1);
    EXPECT_EQ(east.sunset.dayOffset, 0);
    EXPECT_EQ(newYork.sunrise.dayOffset, 0);
    EXPECT_EQ(newYork.sunset.dayOffset, 0);
    for (const DayRow* row : {&west, &east}) {
        ASSERT_TRUE(dayLengthMinutes(*row));
        EXPECT_NEAR(*dayLengthMinutes(*row), *dayLengthMinutes(newYork), 3);
    }
}

TEST(DayTable, DayLengthOfMixedDaysIsUndefined) {
    const RowEvent time{EventKind::Time, 600, 0};
    const RowEvent up{EventKind::SunUpAllDay, 0, 0};
    const RowEvent down{EventKind::SunDownAllDay, 0, 0};
    const struct {
        const char* name;
        RowEvent rise, set;
        std::optional<int> length;
    } cases[] = {
        {"rises, does not set", time, up, std::nullopt},
        {"sets, does not rise", up, time, std::nullopt},
        {"up and down", up, down, std::nullopt},
        {"sunset before sunrise wraps", time, {EventKind::Time, 30, 0}, 870},
        {"same minute", time, time, 0},
    };
    for (const auto& c : cases) {
        DayRow row;
        row.sunrise = c.rise;
        row.sunset = c.set;
        EXPECT_EQ(dayLengthMinutes(row), c.length) << c.name;
    }
}

TEST(DayTable, Calendar) {
    const struct {
        double packed;
        int minutes;
    } offsets[] = {{-5, -300}, {-3.3, -210}, {-3.45, -225}, {0.44, 44}, {13, 780}, {0, 0}};
    for (const auto& c : offsets) EXPECT_EQ(zoneOffsetMinutes(c.packed), c.minutes) << c.packed;

    EXPECT_EQ(nextDay({2025, 12, 31}), (CivilDate{2026, 1, 1}));
    EXPECT_EQ(nextDay({2024, 2, 28}), (CivilDate{2024, 2, 29}));
    EXPECT_EQ(nextDay({-1, 12, 31}), (CivilDate{1, 1, 1}));
    EXPECT_EQ(previousDay({2025, 3, 1}), (CivilDate{2025, 2, 28}));
    EXPECT_EQ(previousDay({1, 1, 1}), (CivilDate{-1, 12, 31}));
    EXPECT_TRUE(dayTable(kNewYork, {2025, 2, 1}, {2025, 1, 31}).empty());
    EXPECT_EQ(dayTable(kNewYork, {2024, 12, 30}, {2025, 1, 2}).size(), 4u);
}

}  // namespace
}  // namespace crepusk
