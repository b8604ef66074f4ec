// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/seasons_table.h"

#include <cmath>

#include "tables/moment.h"

namespace crepusk {

namespace {

// The Julian Day of 1970-01-01T00:00 UTC.
constexpr double kUnixEpochJulianDay = 2440587.5;

}  // namespace

std::vector<SeasonRow> seasonRows(const TablePlace& place, int year, bool standardTime) {
    // The offset is looked up on a copy with extras turned off, so the caller's place is left as
    // given.
    TablePlace plain = place;
    plain.extras = false;
    std::vector<SeasonRow> rows;
    for (const Season season : kSeasons) {
        // Days since 1970 times 1440 gives minutes, which are rounded to the nearest minute before
        // being scaled to seconds. For example, a Julian Day of 2440588.0 is 720 minutes, or 43200
        // seconds.
        const double minutes = (seasonJulianDay(year, season) - kUnixEpochJulianDay) * 24 * 60;
        const std::int64_t utcSeconds = static_cast<std::int64_t>(std::llround(minutes)) * 60;
        rows.push_back({season, utcSeconds, utcOffsetAt(plain, utcSeconds, standardTime)});
    }
    return rows;
}

}  // namespace crepusk
