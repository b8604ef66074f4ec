// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Day tables as JSON (RFC 8259): an array with one object per day, with the
// keys of the CSV columns in the same order (csv_writer.h). Times and the day
// length are "HH:MM" texts, or null where there is no event or length;
// utc_offset and note are texts (the note "" when there is none). Ends with a
// line feed.

#include <span>
#include <string>
#include <string_view>

#include "tables/day_columns.h"
#include "tables/day_table.h"

namespace crepusk {

std::string writeJson(std::span<const DayRow> rows, const ColumnSet& columns = defaultColumns());

// A JSON string literal, quotes included, for UTF-8 text.
std::string jsonString(std::string_view text);

}  // namespace crepusk
