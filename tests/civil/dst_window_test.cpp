// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil/dst_window.h"

#include "civil/dst_rule.h"

#include <gtest/gtest.h>

#include <climits>

namespace crepusk {
namespace {

// Steps back one day; on day 1 it moves to the last day of the previous month through daysInMonth,
// so {2026, 11, 1} gives {2026, 10, 31}. Month 1 is never stepped back from here, because the
// callers pass only window ends, which fall in March, April, October or November.
CivilDate dayBefore(CivilDate date) {
    if (date.day > 1) {
        return {date.year, date.month, date.day - 1};
    }
    return {date.year, date.month - 1, daysInMonth(date.year, date.month - 1)};
}

// One year's expected window: the first day daylight saving is in force and the first day it is
// over.
struct WindowCase {
    const char* name;
    int year;
    CivilDate start;
    CivilDate end;
};

// The years sit at the edges: the last and first years of each rule (1986/1987, 2006/2007), a
// month that opens on a Sunday, and Octobers where both the 24th and the 31st are Sundays, where
// the end must be the 31st.
const WindowCase kWindows[] = {
    {"2026, second Sunday of March on the 8th, November starts on a Sunday",
     2026,
     {2026, 3, 8},
     {2026, 11, 1}},
    {"2024", 2024, {2024, 3, 10}, {2024, 11, 3}},
    {"2021", 2021, {2021, 3, 14}, {2021, 11, 7}},
    {"2007, first year of the March rule", 2007, {2007, 3, 11}, {2007, 11, 4}},
    {"2006, last year of the April rule", 2006, {2006, 4, 2}, {2006, 10, 29}},
    {"2005", 2005, {2005, 4, 3}, {2005, 10, 30}},
    {"2001, April starts on a Sunday", 2001, {2001, 4, 1}, {2001, 10, 28}},
    {"1999, both 24 and 31 October are Sundays", 1999, {1999, 4, 4}, {1999, 10, 31}},
    {"1987, first year of the first-Sunday rule", 1987, {1987, 4, 5}, {1987, 10, 25}},
    {"1986, last year of the last-Sunday rule", 1986, {1986, 4, 27}, {1986, 10, 26}},
    {"1982, both 24 and 31 October are Sundays", 1982, {1982, 4, 25}, {1982, 10, 31}},
    {"1980", 1980, {1980, 4, 27}, {1980, 10, 26}},
};

// The window depends on the year alone, so the first, a middle and the last day of the year must
// all give the same two dates.
TEST(DstWindow, WindowOfEachEra) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        const DstWindow expected{c.start, c.end};
        EXPECT_EQ(FindDSTDates({c.year, 1, 1}), expected);
        EXPECT_EQ(FindDSTDates({c.year, 7, 4}), expected);
        EXPECT_EQ(FindDSTDates({c.year, 12, 31}), expected);
    }
}

// The window is half open: the start day is inside and the end day is not, so the day before the
// start is out and the day before the end is in.
TEST(DstWindow, BoundaryDays) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(isUsDaylightSaving(dayBefore(c.start)));
        EXPECT_TRUE(isUsDaylightSaving(c.start));
        EXPECT_TRUE(isUsDaylightSaving(dayBefore(c.end)));
        EXPECT_FALSE(isUsDaylightSaving(c.end));
        EXPECT_FALSE(isUsDaylightSaving({c.year, 1, 1}));
        EXPECT_TRUE(isUsDaylightSaving({c.year, 7, 4}));
        EXPECT_FALSE(isUsDaylightSaving({c.year, 12, 31}));
    }
}

// A date outside its month is the clamped day, on both sides of each end.
TEST(DstWindow, DatesOutsideTheirMonthAreReadClamped) {
    // Each case gives its clamping in its name: a day below 1 reads as 1, a day past the month's
    // end reads as its last day, month 13 reads as December and month 0 as January.
    const struct {
        const char* name;
        CivilDate date;
        bool inForce;
    } cases[] = {
        {"day 0 of November 2026 is 1 November, the end day", {2026, 11, 0}, false},
        {"day -5 of November 2024 is 1 November, inside", {2024, 11, -5}, true},
        {"day 40 of October 2026 is 31 October, inside", {2026, 10, 40}, true},
        {"day 0 of March 2026 is 1 March, before the start", {2026, 3, 0}, false},
        {"day 99 of March 2026 is 31 March, inside", {2026, 3, 99}, true},
        {"month 13 of 2026 is December, outside", {2026, 13, 1}, false},
        {"month 0 of 2026, day 99, is 31 January, outside", {2026, 0, 99}, false},
        {"day 32 of October 1999 is 31 October, the end day", {1999, 10, 32}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isUsDaylightSaving(c.date), c.inForce);
        // Ties the answer for an out-of-range date to the answer for clampedDate of it, so both
        // paths must clamp the same way.
        EXPECT_EQ(isUsDaylightSaving(c.date), isUsDaylightSaving(clampedDate(c.date)));
        // The rule object must agree with the free function on the same raw dates.
        EXPECT_EQ(UsDaylightSavingRule().inForce(c.date), c.inForce);
    }
}

// The window carries its year, so a date is inside only if it also matches that year. Here 10
// March 2025 falls after 2025's own start (9 March) but is still outside the 2024 window.
TEST(DstWindow, WindowOfAnotherYearHoldsNoneOfThisYearsDays) {
    const DstWindow window = FindDSTDates({2024, 6, 1});
    EXPECT_TRUE(inDstWindow(window, {2024, 6, 1}));
    EXPECT_FALSE(inDstWindow(window, {2025, 6, 1}));
    EXPECT_FALSE(inDstWindow(window, {2023, 6, 1}));
    EXPECT_FALSE(inDstWindow(window, {2025, 3, 10}));
}

// Far from the years the rules were made for, the window is still two Sundays
// of the right months, in order.
TEST(DstWindow, AnyYearGivesTwoSundays) {
    // The extreme years check that the year passes through unchanged and that the months are still
    // chosen by the 2007 switch alone.
    for (const int year : {INT_MIN, -4000, -1, 0, 1, 1600, 9999, INT_MAX}) {
        SCOPED_TRACE(year);
        const DstWindow window = FindDSTDates({year, 5, 1});
        // Going by the test's heading, weekday 1 is Sunday.
        EXPECT_EQ(weekday(window.start), 1);
        EXPECT_EQ(weekday(window.end), 1);
        EXPECT_EQ(window.start.year, year);
        EXPECT_EQ(window.end.year, year);
        EXPECT_EQ(window.start.month, year >= 2007 ? 3 : 4);
        EXPECT_EQ(window.end.month, year >= 2007 ? 11 : 10);
        // Needs an ordering on CivilDate; start and end share the year, so this compares month and
        // day.
        EXPECT_LT(window.start, window.end);
    }
}

}  // namespace
}  // namespace crepusk
