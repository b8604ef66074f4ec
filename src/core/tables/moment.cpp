// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/moment.h"

#include <cstdio>

#include "tables/table_text.h"

namespace crepusk {

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Rounds toward negative infinity: floorDiv(-1, 86400) is -1, whereas plain division would
    // give 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The proleptic Gregorian year with a year 0 (astronomical numbering) of a
// CivilDate year, which has none.
std::int64_t astronomicalYear(int year) {
    // Year 0 is first read as -1. Then -1 (1 BC) becomes 0 and -2 becomes -1, which gives the year
    // 0 the algorithm needs.
    if (year == 0) year = -1;
    return year < 1 ? std::int64_t{year} + 1 : year;
}

}  // namespace

std::int64_t daysSinceEpoch(CivilDate date) {
    date = clampedDate(date);
    // Days from civil, after H. Hinnant, "chrono-Compatible Low-Level Date
    // Algorithms" (2013): years counted from March.
    std::int64_t y = astronomicalYear(date.year) - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = date.month;
    // The day of the year counted from March 1, where March is 0.
    const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the number of days in a 400-year cycle. For 1970-01-01: era 4 and dayOfEra 135080
    // give 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

CivilDate dateOfDaysSinceEpoch(std::int64_t days) {
    // Civil from days, after the same paper.
    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 1) --year;  // no year 0
    return {static_cast<int>(year), month, day};
}

std::int64_t epochDayOf(std::int64_t seconds) {
    return floorDiv(seconds, kSecondsPerDay);
}

std::int64_t utcSecondsOf(const TablePlace& place, const ClockReading& reading, bool standardTime) {
    const int offset = reading.utcOffsetMinutes
                           ? *reading.utcOffsetMinutes
                           : dayRow(place, reading.date, standardTime).utcOffsetMinutes;
    return daysSinceEpoch(reading.date) * kSecondsPerDay + reading.secondOfDay -
           std::int64_t{offset} * 60;
}

std::int64_t eventUtcSeconds(const DayRow& row, const RowEvent& event) {
    // The minute less the offset may be negative. Counting in seconds carries that into the
    // previous day with no separate wrap.
    return (daysSinceEpoch(row.date) + event.dayOffset) * kSecondsPerDay +
           std::int64_t{event.minuteOfDay - row.utcOffsetMinutes} * 60;
}

int utcOffsetAt(const TablePlace& place, std::int64_t utcSeconds, bool standardTime) {
    const std::int64_t utcDay = floorDiv(utcSeconds, kSecondsPerDay);
    int fallback = 0;
    // The days are tried in ascending order, so the earlier day wins a tie. At 03:00 UTC on day D
    // with offset -420, day D-1 already maps the moment to 20:00 of D-1 and is returned.
    for (std::int64_t day = utcDay - 1; day <= utcDay + 1; ++day) {
        const int offset = dayRow(place, dateOfDaysSinceEpoch(day), standardTime).utcOffsetMinutes;
        if (day == utcDay) fallback = offset;
        if (floorDiv(utcSeconds + std::int64_t{offset} * 60, kSecondsPerDay) == day) return offset;
    }
    // Only in the hour no day claims, as the clock goes back: the UTC day's
    // own offset.
    return fallback;
}

std::string isoLocalText(std::int64_t utcSeconds, int offsetMinutes) {
    const std::int64_t local = utcSeconds + std::int64_t{offsetMinutes} * 60;
    const std::int64_t day = floorDiv(local, kSecondsPerDay);
    // Integer division by 60 drops the seconds.
    const int minute = static_cast<int>((local - day * kSecondsPerDay) / 60);
    return isoDate(dateOfDaysSinceEpoch(day)) + "T" + clockText(minute) +
           utcOffsetText(offsetMinutes);
}

std::string isoUtcText(std::int64_t utcSeconds) {
    const std::int64_t day = floorDiv(utcSeconds, kSecondsPerDay);
    // Flooring keeps the second in 0..86399 for moments before 1970 as well.
    const int second = static_cast<int>(utcSeconds - day * kSecondsPerDay);
    char seconds[8];
    std::snprintf(seconds, sizeof seconds, ":%02d", second % 60);
    return isoDate(dateOfDaysSinceEpoch(day)) + "T" + clockText(second / 60) + seconds + "Z";
}

}  // namespace crepusk
