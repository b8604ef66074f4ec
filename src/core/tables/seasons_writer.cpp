// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/seasons_writer.h"

#include <algorithm>
#include <vector>

#include "tables/json_writer.h"
#include "tables/moment.h"
#include "tables/table_text.h"

namespace crepusk {

namespace {

// The local date, the clock time, the offset and the UTC moment.
struct SeasonCells {
    std::string date, time, offset, utc;
};

SeasonCells cellsOf(const SeasonRow& row) {
    // The date is everything before the 'T', and the time is the five characters after it. The
    // offset at the end of the local text is not used here; the offset cell comes from
    // utcOffsetText instead.
    const std::string local = isoLocalText(row.utcSeconds, row.utcOffsetMinutes);
    // "2026-03-20T08:46-06:00"
    return {local.substr(0, local.find('T')), local.substr(local.find('T') + 1, 5),
            utcOffsetText(row.utcOffsetMinutes), isoUtcText(row.utcSeconds)};
}

// Pads by byte count, not by terminal cells as padRight does. A text already as long as width or
// longer is returned whole, not cut.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

std::string writeSeasonsText(const TablePlace& place, int year, std::span<const SeasonRow> rows,
                             bool standardTime, const TextClock& clock) {
    std::string out = "Equinoxes and solstices of " + std::to_string(year) + " for " +
                      printableText(place.name) + "\n";
    out += coordinatesText(place) + "; " + clockBasisText(place, standardTime) + "\n\n";
    // The time column is at least the five cells of "HH:MM", plus two blanks before the next
    // column. A clock whose widest time takes 7 cells gives 9.
    const std::size_t timeWidth = std::max<std::size_t>(5, clock.width()) + 2;
    out += "Event              Date        " + padRight("Time", timeWidth) + "UTC\n";
    for (const SeasonRow& row : rows) {
        const SeasonCells cells = cellsOf(row);
        // "08:46": the local clock's minute of the day.
        const int minute =
            std::stoi(cells.time.substr(0, 2)) * 60 + std::stoi(cells.time.substr(3));
        // The widths 19 and 12 match the heading's "Event" and "Date" columns. clock.text gets the
        // minute parsed back from the HH:MM cell, so "08:46" gives 8 * 60 + 46 = 526, and any
        // clock writes the same rounded local minute.
        out += padded(std::string(seasonTitle(row.season)), 19) + padded(cells.date, 12) +
               padRight(clock.text(minute), timeWidth) + cells.offset + "\n";
    }
    return out;
}

std::string writeSeasonsCsv(std::span<const SeasonRow> rows) {
    // Every row ends in CR LF, and cells are joined with commas without quoting.
    std::string out = "event,date,time,utc_offset,utc\r\n";
    for (const SeasonRow& row : rows) {
        const SeasonCells cells = cellsOf(row);
        out += std::string(seasonKey(row.season)) + "," + cells.date + "," + cells.time + "," +
               cells.offset + "," + cells.utc + "\r\n";
    }
    return out;
}

std::string writeSeasonsJson(std::span<const SeasonRow> rows) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SeasonCells cells = cellsOf(rows[i]);
        out += "  {\"event\": " + jsonString(seasonKey(rows[i].season)) +
               ", \"date\": " + jsonString(cells.date) + ", \"time\": " + jsonString(cells.time) +
               ", \"utc_offset\": " + jsonString(cells.offset) +
               ", \"utc\": " + jsonString(cells.utc) + "}";
        // Every object but the last is followed by a comma, so no rows give "[\n]\n".
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}

std::string writeSeasonsIcs(const TablePlace& place, int year, std::span<const SeasonRow> rows,
                            const UtcTime& stamp, std::string_view productVersion,
                            const IcsWording& wording) {
    std::vector<IcsMoment> moments;
    for (const SeasonRow& row : rows) {
        const SeasonCells cells = cellsOf(row);
        const std::string title = wording.eventName(seasonTitle(row.season));
        // The identifier is the season's key and the year, such as "march_equinox-2026", one per
        // season and year. The description carries the local time and offset, while the event
        // itself is placed at the UTC moment.
        moments.push_back({std::string(seasonKey(row.season)) + "-" + std::to_string(year), title,
                           wording.momentDescription(title, cells.time, place.name, cells.offset),
                           row.utcSeconds});
    }
    return writeIcsMoments(place, moments, stamp, productVersion);
}

}  // namespace crepusk
