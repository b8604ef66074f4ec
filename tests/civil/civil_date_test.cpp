// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil/civil_date.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

namespace crepusk {
namespace {

// The Gregorian rules apply throughout: a century is leap only when divisible by 400, so 2000 and
// 1600 are leap but 1900 and 2100 are not. A negative year y is judged as y + 1, which makes -101
// common.
TEST(CivilDate, LeapYears) {
    struct Case {
        int year;
        bool leap;
    };
    const Case cases[] = {
        {2024, true},
        {2023, false},
        {2000, true},
        {1900, false},
        {2100, false},
        {1600, true},
        {9999, false},
        {9996, true},
        {1, false},
        {4, true},
        // No year 0: -1 is the year before 1 and is leap, like -5 and -401.
        {-1, true},
        {-5, true},
        {-401, true},
        {-2, false},
        {-4, false},
        {-101, false},
        {0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(isLeapYear(c.year), c.leap);
    }
}

TEST(CivilDate, DaysInMonth) {
    struct Case {
        const char* name;
        int year, month, days;
    };
    // A month number out of range is clamped into 1 to 12 rather than refused; even INT_MIN gives
    // January's 31 days.
    const Case cases[] = {
        {"January", 2023, 1, 31},
        {"February of a common year", 2023, 2, 28},
        {"February of a leap year", 2024, 2, 29},
        {"February of a century year", 1900, 2, 28},
        {"February of 1 BCE", -1, 2, 29},
        {"April", 2023, 4, 30},
        {"December", 2023, 12, 31},
        {"month 0 reads as January", 2023, 0, 31},
        {"month 13 reads as December", 2023, 13, 31},
        {"month below any", 2024, INT_MIN, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(daysInMonth(c.year, c.month), c.days);
    }
}

TEST(CivilDate, DayOfYear) {
    struct Case {
        const char* name;
        CivilDate date;
        int day;
    };
    // Out-of-range fields are clamped before counting. Day 30 of February 2023 reads as 28
    // February, day 59. Month 13, day 40 of 2024 reads as 31 December, day 366. An INT_MIN month
    // with an INT_MAX day reads as 31 January, day 31.
    const Case cases[] = {
        {"1 January", {2023, 1, 1}, 1},
        {"31 December of a common year", {2023, 12, 31}, 365},
        {"31 December of a leap year", {2024, 12, 31}, 366},
        {"1 March of a common year", {2023, 3, 1}, 60},
        {"1 March of a leap year", {2024, 3, 1}, 61},
        {"29 February", {2024, 2, 29}, 60},
        {"1 March 1900", {1900, 3, 1}, 60},
        {"1 March 2000", {2000, 3, 1}, 61},
        {"21 June", {2023, 6, 21}, 172},
        {"21 December", {2023, 12, 21}, 355},
        {"day past the month is its last", {2023, 2, 30}, 59},
        {"day 0 is the first", {2023, 3, 0}, 60},
        {"month and day past the year", {2024, 13, 40}, 366},
        {"extreme fields", {INT_MAX, INT_MIN, INT_MAX}, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dayOfYear(c.date), c.day);
    }
}

TEST(CivilDate, WeekdayOfKnownDays) {
    struct Case {
        const char* name;
        CivilDate date;
        int weekday;
    };
    // Weekdays run from 1 for Sunday to 7 for Saturday. The Gregorian calendar is carried back
    // before 1582, which puts 1 January of year 1 on a Monday.
    const Case cases[] = {
        {"1970-01-01 Thursday", {1970, 1, 1}, 5},  {"2000-01-01 Saturday", {2000, 1, 1}, 7},
        {"2000-02-29 Tuesday", {2000, 2, 29}, 3},  {"2024-04-07 Sunday", {2024, 4, 7}, 1},
        {"2026-11-01 Sunday", {2026, 11, 1}, 1},   {"1582-10-15 Friday", {1582, 10, 15}, 6},
        {"0001-01-01 Monday", {1, 1, 1}, 2},       {"1 BCE 12-31 Sunday", {-1, 12, 31}, 1},
        {"year 0 reads as 1 BCE", {0, 12, 31}, 1}, {"9999-12-31 Friday", {9999, 12, 31}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(weekday(c.date), c.weekday);
    }
}

// Walks day by day across the start of the era and a long modern span: the
// weekday moves on by one each day and the day of the year restarts each year.
TEST(CivilDate, ConsecutiveDaysAgree) {
    // One span crosses the missing year 0. The other includes the century years 1600, 1700, 2000,
    // 2100 and 2400, of which only 1600, 2000 and 2400 are leap.
    for (const auto& [first, last] : {std::pair{-3, 3}, std::pair{1599, 2401}}) {
        // Only the first day's weekday comes from the code under test; every later one is
        // predicted by counting.
        int expectedWeekday = weekday({first, 1, 1});
        for (int year = first; year <= last; ++year) {
            if (year == 0) {
                continue;  // no such year: 31 December -1 is followed by 1 January 1
            }
            int expectedDayOfYear = 1;
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= daysInMonth(year, month); ++day) {
                    const CivilDate date{year, month, day};
                    ASSERT_EQ(weekday(date), expectedWeekday) << year << "-" << month << "-" << day;
                    ASSERT_EQ(dayOfYear(date), expectedDayOfYear)
                        << year << "-" << month << "-" << day;
                    // dateOfDayOfYear must undo dayOfYear for every day walked.
                    ASSERT_EQ(dateOfDayOfYear(year, expectedDayOfYear), date);
                    // The weekday steps through 1 to 7 and wraps: 7 % 7 + 1 gives 1, so Saturday
                    // is followed by Sunday.
                    expectedWeekday = expectedWeekday % 7 + 1;
                    ++expectedDayOfYear;
                }
            }
            ASSERT_EQ(expectedDayOfYear - 1, isLeapYear(year) ? 366 : 365) << year;
            // Day numbers outside the year are clamped into it.
            ASSERT_EQ(dateOfDayOfYear(year, 0), (CivilDate{year, 1, 1}));
            // Day 367 is past even a leap year, so it must clamp to 31 December.
            ASSERT_EQ(dateOfDayOfYear(year, 367), (CivilDate{year, 12, 31}));
        }
    }
}

TEST(CivilDate, ExtremeYearsGiveDefinedResults) {
    // Years at both ends of int must still give a weekday from 1 to 7, and day counts that agree
    // with the leap rule.
    for (const int year : {INT_MIN, INT_MIN + 1, -2'000'000'000, 2'000'000'000, INT_MAX}) {
        SCOPED_TRACE(year);
        for (const CivilDate date : {CivilDate{year, 1, 1}, CivilDate{year, 12, 31}}) {
            const int day = weekday(date);
            EXPECT_GE(day, 1);
            EXPECT_LE(day, 7);
        }
        // 365 days are 52 weeks and one day, so 31 December falls on the
        // weekday of 1 January, or the day after it in a leap year.
        const int shift = (weekday({year, 12, 31}) - weekday({year, 1, 1}) + 7) % 7;
        EXPECT_EQ(shift, isLeapYear(year) ? 1 : 0);
        // 31 December is day 365 or 366 here too, so clamping and the leap test hold even at these
        // years.
        EXPECT_EQ(dayOfYear({year, 12, 31}), isLeapYear(year) ? 366 : 365);
    }
}

}  // namespace
}  // namespace crepusk
