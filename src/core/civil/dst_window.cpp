// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil/dst_window.h"

namespace crepusk {

namespace {

constexpr int kSunday = 1;

CivilDate firstSunday(int year, int month) {
    const int first = weekday({year, month, 1});
    // Days forward from the 1st to the first Sunday: a Wednesday 1st (weekday 4) gives (1 + 7 - 4)
    // % 7 = 4, so the 5th; a Sunday 1st gives 0, the 1st itself.
    return {year, month, 1 + (kSunday + 7 - first) % 7};
}

CivilDate secondSunday(int year, int month) {
    CivilDate date = firstSunday(year, month);
    date.day += 7;
    return date;
}

CivilDate lastSunday(int year, int month) {
    const int last = daysInMonth(year, month);
    // Steps back from the last day by its distance past Sunday; a last day that is a Sunday (1)
    // steps back 0.
    return {year, month, last - (weekday({year, month, last}) - kSunday)};
}

}  // namespace

// Only the year of date is used; the eras are tested from the latest down.
DstWindow FindDSTDates(CivilDate date) {
    const int year = date.year;
    if (year >= 2007) {
        return {secondSunday(year, 3), firstSunday(year, 11)};
    }
    if (year >= 1987) {
        return {firstSunday(year, 4), lastSunday(year, 10)};
    }
    return {lastSunday(year, 4), lastSunday(year, 10)};
}

bool inDstWindow(const DstWindow& window, CivilDate date) {
    const CivilDate day = clampedDate(date);
    // end is excluded, so the day clocks return to standard time is already outside the window
    // while the start day is inside.
    return window.start <= day && day < window.end;
}

bool isUsDaylightSaving(CivilDate date) {
    return inDstWindow(FindDSTDates(date), date);
}

}  // namespace crepusk
