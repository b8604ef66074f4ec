// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A calendar day of the proleptic Gregorian calendar, without time of day.
// The core works on these so that it needs no date library; the windows
// convert to and from QDate at their edge.
//
// Years are counted as QDate counts them: there is no year 0, year -1 is the
// year before year 1 (so -1, -5, -9 ... are leap years). Year 0 is read as
// year -1. Every int year is accepted without overflow.
//
// A month outside 1..12 is clamped into that range, and a day outside the
// month is clamped to its first or last day, so every function gives a
// defined result for any CivilDate.

#include <compare>

namespace crepusk {

struct CivilDate {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// True for a leap year of the Gregorian calendar.
bool isLeapYear(int year);

// Number of days in the month (28..31). month must be 1..12.
int daysInMonth(int year, int month);

// Day of the year: 1 for 1 January up to 365, or 366 in a leap year.
int dayOfYear(CivilDate date);

// The date of day n of year, the inverse of dayOfYear: 1 is 1 January. n is
// clamped into 1 .. the year's length (365 or 366).
CivilDate dateOfDayOfYear(int year, int n);

// Weekday numbered from Sunday as 1 up to Saturday as 7.
int weekday(CivilDate date);

// The date as the functions above read it: month clamped into 1..12, day to
// the first or last day of that month. The year is kept.
CivilDate clampedDate(CivilDate date);

// The days next to a date; dates outside their month are clamped first. The
// year before 1 is -1 (there is no year 0), and the ends of the int range
// give the date itself.
CivilDate nextDay(CivilDate date);
CivilDate previousDay(CivilDate date);

}  // namespace crepusk
