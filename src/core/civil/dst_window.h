// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The United States daylight-saving window of a year: from its first day up
// to, not including, its end day. The rule in force in the date's year is used:
//   from 2007:    second Sunday of March .. first Sunday of November
//   1987 to 2006: first Sunday of April  .. last Sunday of October
//   before 1987:  last Sunday of April   .. last Sunday of October

#include "civil/civil_date.h"

namespace crepusk {

struct DstWindow {
    CivilDate start;  // first day in daylight saving
    CivilDate end;    // first day after it
    friend bool operator==(const DstWindow&, const DstWindow&) = default;
};

// The window of the year of date.
DstWindow FindDSTDates(CivilDate date);

// True when start <= date < end, date read as clamped (civil_date.h).
bool inDstWindow(const DstWindow& window, CivilDate date);

// The window of date's year tested against date, read as clamped: day 0 of
// November is 1 November, day 40 of March is 31 March.
bool isUsDaylightSaving(CivilDate date);

}  // namespace crepusk
