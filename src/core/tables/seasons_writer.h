// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A year's equinoxes and solstices (tables/seasons_table.h) in the table
// formats. Each season has its name ("march_equinox"), its local date and
// time to the minute, the UTC offset of the place's clock then, and the
// moment in UTC:
//   text:   a heading as the day tables have, then "March equinox  2026-03-20  08:46  -06:00"
//   CSV:    event,date,time,utc_offset,utc (RFC 4180, CR LF)
//   JSON:   an array of objects with the same keys, all texts
//   iCalendar: one event per season at its moment (ics_writer.h)

#include <span>
#include <string>
#include <string_view>

#include "tables/ics_writer.h"
#include "tables/seasons_table.h"
#include "tables/text_clock.h"

namespace crepusk {

// The text's times of day are on clock, their column as wide as its widest.
std::string writeSeasonsText(const TablePlace& place, int year, std::span<const SeasonRow> rows,
                             bool standardTime, const TextClock& clock = {});
std::string writeSeasonsCsv(std::span<const SeasonRow> rows);
std::string writeSeasonsJson(std::span<const SeasonRow> rows);
std::string writeSeasonsIcs(const TablePlace& place, int year, std::span<const SeasonRow> rows,
                            const UtcTime& stamp, std::string_view productVersion,
                            const IcsWording& wording = englishIcsWording());

}  // namespace crepusk
