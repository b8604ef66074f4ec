// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A year's equinoxes and solstices (solar/seasons.h) on a place's clock: the
// moment to the minute and the UTC offset the place's day table keeps on the
// day it falls on (tables/moment.h), so that a season's local time is the
// one a table of that day would show.

#include <cstdint>
#include <vector>

#include "solar/seasons.h"
#include "tables/day_table.h"

namespace crepusk {

struct SeasonRow {
    Season season = Season::MarchEquinox;
    std::int64_t utcSeconds = 0;  // the moment rounded to the minute, since 1970 UTC
    int utcOffsetMinutes = 0;     // the place's clock then (local = UTC + this)
};

// The four of year, in order; standardTime as for dayRow.
std::vector<SeasonRow> seasonRows(const TablePlace& place, int year, bool standardTime = false);

}  // namespace crepusk
