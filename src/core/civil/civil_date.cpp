// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil/civil_date.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace crepusk {

namespace {

// Lengths of a common year's months, indexed month - 1; February's leap day is added by the
// callers (daysInMonth, dayOfYear), never stored here.
constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Days of a common year before the first of each month.
constexpr std::array<int, 12> kDaysBeforeMonth = {0,   31,  59,  90,  120, 151,
                                                  181, 212, 243, 273, 304, 334};

// The astronomical year number: 1 BCE (year -1, or 0) is 0, 2 BCE is -1.
std::int64_t astronomicalYear(int year) {
    // Moving negative years up by one closes the gap of the missing year 0, so the leap test below
    // sees an unbroken count: -1 becomes 0 (leap, divisible by 400), -5 becomes -4 (leap). Year 0
    // is not negative and stays 0, the same as -1; the widening to 64 bits keeps the day
    // arithmetic of daysFromEpoch in range for every int year.
    return year < 0 ? std::int64_t{year} + 1 : std::int64_t{year};
}

bool isAstronomicalLeapYear(std::int64_t year) {
    // For negative years % gives zero or a negative remainder, and only the test against zero
    // matters: -4 % 4 == 0 is leap, -100 % 400 == -100 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Each function that takes a month reads it through here, so month 0 or 13 reads as January or
// December instead of indexing outside the tables.
int clampedMonth(int month) {
    return std::clamp(month, 1, 12);
}

// Days from 1 January 1970 to the given day of the proleptic Gregorian
// calendar (astronomical year, month 1..12, day 1..31).
std::int64_t daysFromEpoch(std::int64_t year, int month, int day) {
    // Years are counted from March, so the leap day falls at the end of a counted year; January
    // and February belong to the year before, e.g. 15 February 2000 counts in 1999.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted down by 399 first to get floor
    // division: year -1 gives (-1 - 399) / 400 = -1, not era 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;                           // 0..399
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;                // March = 0
    // Days before the month in the March-based year: March (0) gives 0, April (1) gives 31,
    // February (11) gives (1683 + 2) / 5 = 337.
    const std::int64_t dayOfEraYear = (153 * shiftedMonth + 2) / 5 + day - 1;  // 0..365
    const std::int64_t dayOfEra =
        yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfEraYear;  // 0..146096
    // For 1 January 1970: year 1969, era 4, yearOfEra 369, shiftedMonth 10, dayOfEraYear 306,
    // dayOfEra 135080, and 4 * 146097 + 135080 = 719468, so the result is 0.
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

bool isLeapYear(int year) {
    return isAstronomicalLeapYear(astronomicalYear(year));
}

int daysInMonth(int year, int month) {
    const int m = clampedMonth(month);
    // The clamped month also indexes the table, so month 13 gives December's 31 rather than
    // reading past the array.
    return m == 2 && isLeapYear(year) ? 29 : kMonthLengths[static_cast<std::size_t>(m - 1)];
}

int dayOfYear(CivilDate date) {
    const int month = clampedMonth(date.month);
    const bool leap = isLeapYear(date.year);
    const auto index = static_cast<std::size_t>(month - 1);
    const int length = month == 2 && leap ? 29 : kMonthLengths[index];
    const int day = std::clamp(date.day, 1, length);
    // The leap day counts only after February: 1 March of a leap year is 59 + 1 + 1 = 61.
    return kDaysBeforeMonth[index] + (leap && month > 2 ? 1 : 0) + day;
}

CivilDate dateOfDayOfYear(int year, int n) {
    const int length = isLeapYear(year) ? 366 : 365;
    // n is clamped to the year's length and then reduced month by month; n = 60 in a leap year
    // leaves 60 - 31 = 29 in February, which has 29 days, so 29 February. The clamp keeps the loop
    // from running past December.
    CivilDate date{year, 1, n < 1 ? 1 : (n > length ? length : n)};
    while (date.day > daysInMonth(date.year, date.month)) {
        date.day -= daysInMonth(date.year, date.month);
        ++date.month;
    }
    return date;
}

int weekday(CivilDate date) {
    const int month = clampedMonth(date.month);
    const int day = std::clamp(date.day, 1, daysInMonth(date.year, month));
    const std::int64_t days = daysFromEpoch(astronomicalYear(date.year), month, day);
    // 1 January 1970 was a Thursday, weekday 5 counted from Sunday as 1.
    const std::int64_t fromSunday = ((days + 4) % 7 + 7) % 7;
    return static_cast<int>(fromSunday) + 1;
}

CivilDate clampedDate(CivilDate date) {
    const int month = clampedMonth(date.month);
    return {date.year, month, std::clamp(date.day, 1, daysInMonth(date.year, month))};
}

CivilDate nextDay(CivilDate date) {
    date = clampedDate(date);
    if (date.day < daysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    // At the largest int year the year cannot advance, so 31 December of that year is returned as
    // its own next day.
    if (date.year == std::numeric_limits<int>::max()) return date;
    // There is no year 0: the year after -1 is 1.
    return {date.year == -1 ? 1 : date.year + 1, 1, 1};
}

CivilDate previousDay(CivilDate date) {
    date = clampedDate(date);
    if (date.day > 1) return {date.year, date.month, date.day - 1};
    if (date.month > 1) return {date.year, date.month - 1, daysInMonth(date.year, date.month - 1)};
    if (date.year == std::numeric_limits<int>::min()) return date;
    // The year before 1 is -1; at the smallest int year 1 January is returned unchanged above.
    return {date.year == 1 ? -1 : date.year - 1, 12, 31};
}

}  // namespace crepusk
