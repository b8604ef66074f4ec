// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Day tables as CSV (RFC 4180): a header line of the columns' names, then one
// line per day, every line ended by CR LF. The default columns:
//   date,sunrise,sunset,day_length,civil_dawn,civil_dusk,nautical_dawn,
//   nautical_dusk,astronomical_dawn,astronomical_dusk,utc_offset,note
// Dates "2025-03-01", times "HH:MM" on the 24-hour local clock, empty where
// there is no event, utc_offset "-05:00". A field holding a comma, a quote,
// CR or LF is quoted, its quotes doubled.

#include <span>
#include <string>
#include <string_view>

#include "tables/day_columns.h"
#include "tables/day_table.h"

namespace crepusk {

std::string writeCsv(std::span<const DayRow> rows, const ColumnSet& columns = defaultColumns());

// One field as RFC 4180 writes it.
std::string csvField(std::string_view text);

}  // namespace crepusk
