#pragma once

// A calendar day of the proleptic Gregorian calendar, without time of day.
// The core works on these so that it needs no date library; the windows
// convert to and from QDate at their edge.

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

// Weekday numbered from Sunday as 1 up to Saturday as 7.
int weekday(CivilDate date);

}  // namespace crepusk
