// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/text_table.h"

#include <algorithm>
#include <array>
#include <optional>

#include "tables/table_text.h"

namespace crepusk {

namespace {

// Removes only trailing space characters, leaving tabs and other blanks alone; an empty or
// all-space line ends up empty.
void trimEnd(std::string& line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

// Gives five-cell text for the month table and four-cell text when packed for the year table. A
// time comes from clockText as "HH:MM", and packing erases its third character, so "06:28" becomes
// "0628". Polar states take a leading space only when unpacked, so they line up with "HH:MM".
// Undefined and NotThisDay fall through to blanks of the same width.
std::string stateText(const RowEvent& event, bool packed) {
    switch (event.kind) {
        case EventKind::Time: {
            std::string text = clockText(event.minuteOfDay);
            if (packed) text.erase(2, 1);
            return text;
        }
        case EventKind::SunUpAllDay:
            return packed ? "****" : " ****";
        case EventKind::SunDownAllDay:
            return packed ? "----" : " ----";
        case EventKind::Undefined:
        case EventKind::NotThisDay:
            break;
    }
    return packed ? "    " : "     ";
}

// An event on clock: its time, " ****" for the sun up all day, " ----" down
// all day, blank where it has none.
std::string clockStateText(const RowEvent& event, const TextClock& clock) {
    // Only real times go through the table's clock. Polar states and blanks come from the unpacked
    // stateText and are always five cells wide; cellWidth's padding brings them up to a wider
    // clock.
    if (event.kind == EventKind::Time) return clock.text(event.minuteOfDay);
    return stateText(event, false);
}

// Whether a column's cells are times of day, written on the table's clock.
bool isClockColumn(const DayColumn& column) {
    // A column counts as a time column when any one of event, extra or clockMinute is set.
    return column.event || column.extra || column.clockMinute;
}

// The terminal cells a column's cells are padded to: a time column's widen to
// the clock's widest time.
std::size_t cellWidth(const DayColumn& column, const TextClock& clock) {
    // A time column is never narrower than the clock's widest time. For example, textWidth 5 on a
    // clock whose widest time is 8 cells gives 8, while a non-time column keeps its textWidth.
    const auto width = static_cast<std::size_t>(column.textWidth);
    return isClockColumn(column) ? std::max(width, clock.width()) : width;
}

// Indexed by month minus one.
constexpr std::array<const char*, 12> kMonthAbbreviations = {
    "Jan.", "Feb.", "Mar.", "Apr.", "May", "June", "July", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};

// The year table always writes both legends on one line, the down legend starting at cell 95.
constexpr const char* kUpLegend = "(**** sun continuously above horizon)";
constexpr const char* kDownLegend = "(---- sun continuously below horizon)";

}  // namespace

// Writes two heading lines, a blank line, the group-heading and title lines, one line per row, and
// the polar legend only when some row needed it.
std::string writeTextMonth(const TablePlace& place, std::span<const DayRow> rows, bool standardTime,
                           const ColumnSet& columns, std::string_view title,
                           const TextClock& clock) {
    std::string out = std::string(title) + " for " + printableText(place.name) + "\n";
    out += coordinatesText(place) + "; " + clockBasisText(place, standardTime) + methodText(place) +
           "\n\n";

    // The group headings start where their first column starts.
    std::string groups;
    std::string titles;
    // Holds the previous column's group. A heading is written only when the group changes to a
    // non-empty one, so a run of columns shares one heading, and a group that comes back after an
    // empty one is written again.
    std::string_view group;
    for (const DayColumn* column : columns) {
        if (!column->textGroup.empty() && column->textGroup != group) {
            // Pads groups out to the titles written so far, so the heading starts above its
            // column. For example, after a 12-cell "Date" title, a "Sun" group starts at cell 13.
            groups = padRight(groups, terminalWidth(titles)) + std::string(column->textGroup);
        }
        group = column->textGroup;
        titles += padRight(std::string(column->textTitle),
                           cellWidth(*column, clock) + static_cast<std::size_t>(column->textGap));
    }
    trimEnd(groups);
    trimEnd(titles);
    out += groups + "\n" + titles + "\n";

    // Set by any polar event cell or any row whose own sunrise or sunset is not a time.
    bool polar = false;
    for (const DayRow& row : rows) {
        std::string line;
        for (const DayColumn* column : columns) {
            std::string cell;
            // An event column writes its event through the clock, and a polar event there asks for
            // the legend.
            if (const RowEvent* event = columnEvent(*column, row)) {
                cell = clockStateText(*event, clock);
                polar = polar || event->kind == EventKind::SunUpAllDay ||
                        event->kind == EventKind::SunDownAllDay;
            } else if (column->clockMinute) {
                const std::optional<int> minute = column->clockMinute(row);
                if (minute) cell = clock.text(*minute);
            } else {
                cell = cellValue(*column, row).value_or("");
            }
            line += padRight(cell, cellWidth(*column, clock));
            line.append(static_cast<std::size_t>(column->textGap), ' ');
        }
        // Any kind other than Time counts here, including Undefined and NotThisDay, even when no
        // shown column holds that event.
        polar = polar || row.sunrise.kind != EventKind::Time || row.sunset.kind != EventKind::Time;
        // The gap after the last column and a blank last cell would otherwise leave trailing
        // spaces.
        trimEnd(line);
        out += line + "\n";
    }
    if (polar) {
        out +=
            "\n**** the sun stays above the horizon (or the twilight's depth) all day;\n"
            "---- it stays below all day\n";
    }
    return out;
}

std::string writeTextYear(const TablePlace& place, std::span<const DayRow> rows, bool standardTime,
                          const TextClock& clock) {
    // The table's year comes from the first row. With no rows it is year 1, and every cell stays
    // blank.
    const int year = rows.empty() ? 1 : rows.front().date.year;
    // Each day's row by month and day; nothing where rows hold no such day.
    std::array<std::array<const DayRow*, 31>, 12> days{};
    for (const DayRow& row : rows) {
        if (row.date.year != year) continue;
        days[static_cast<std::size_t>(row.date.month - 1)]
            [static_cast<std::size_t>(row.date.day - 1)] = &row;
    }

    const DegreesMinutes lat = degreesMinutesOf(place.latitude);
    const DegreesMinutes lon = degreesMinutesOf(place.longitude);
    // Zero-pads a value to width, so 5 at width 3 gives "005"; a longer number is kept whole.
    auto field = [](long value, int width) {
        std::string text = std::to_string(value);
        if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
        return text;
    };
    // A negative longitude is lettered E and any other W; a negative latitude is lettered S and
    // any other N. For example, 104 degrees 59 minutes, not negative, gives "W104 59".
    const std::string location = std::string("Location: ") + (lon.negative ? "E" : "W") +
                                 field(lon.degrees, 3) + " " + field(lon.minutes, 2) + ", " +
                                 (lat.negative ? "S" : "N") + field(lat.degrees, 2) + " " +
                                 field(lat.minutes, 2);
    std::string out = printableText(place.name) + "\n";
    // Padding to 51 cells puts the title and the clock line at cell 52.
    out += padRight(location, 51) + "Rise and Set for the Sun for " + std::to_string(year) + "\n";
    out += padRight("", 51) + clockBasisText(place, standardTime) + methodText(place) + "\n\n";

    // The packed "hhmm" of the default clock has its own headings, the units
    // line included; another clock's times are left-aligned in columns of its
    // widest time, under left-aligned headings.
    const bool packed = clock.isDefault();
    // The packed default clock writes "hhmm" in four cells; another clock uses its widest time.
    const std::size_t width = packed ? 4 : clock.width();
    std::string months = "    ";
    std::string titles = "Day ";
    std::string units = "    ";
    // Every month takes 2*width+3 cells, which is a rise cell, one space, a set cell and two
    // spaces. Packed, that is 11 cells, matching "   " plus 8, "Rise  Set  " and " h m  h m  ".
    for (std::size_t m = 0; m < 12; ++m) {
        if (packed) {
            months += "   " + padRight(kMonthAbbreviations[m], 8);
            titles += "Rise  Set  ";
            units += " h m  h m  ";
        } else {
            months += padRight(kMonthAbbreviations[m], 2 * width + 3);
            titles += padRight("Rise", width + 1) + padRight("Set", width + 2);
        }
    }
    // All three heading lines are trimmed, but the units line is written only when packed.
    for (std::string* line : {&months, &titles, &units}) {
        trimEnd(*line);
        if (packed || line != &units) out += *line + "\n";
    }
    // Unpacked, each cell is left-aligned and padded to the clock's width, and Undefined or
    // NotThisDay become blanks.
    const auto cell = [&](const RowEvent& event) {
        if (packed) return stateText(event, true);
        if (event.kind == EventKind::Time) return padRight(clock.text(event.minuteOfDay), width);
        return padRight(event.kind == EventKind::SunUpAllDay     ? "****"
                        : event.kind == EventKind::SunDownAllDay ? "----"
                                                                 : "",
                        width);
    };
    // There are always 31 day lines, and the days a month lacks, such as February 30, are blank.
    for (std::size_t d = 0; d < 31; ++d) {
        std::string line = std::to_string(d + 1);
        // Day numbers are two digits, so 1 becomes "01".
        if (d < 9) line.insert(line.begin(), '0');
        line += "  ";
        for (std::size_t m = 0; m < 12; ++m) {
            const DayRow* row = days[m][d];
            if (row) {
                line += cell(row->sunrise) + " " + cell(row->sunset) + "  ";
            } else {
                line += padRight("", 2 * width + 3);
            }
        }
        trimEnd(line);
        out += line + "\n";
    }
    out += "\n";
    out += padRight(kUpLegend, 94);
    out += kDownLegend;
    out += "\n";
    // Standard time or DST off gets the add-an-hour note, Auto gets the included note, and any
    // other mode gets neither.
    if (standardTime || place.dst == DstMode::Off) {
        out += "\nAdd one hour for daylight time, if and when in use.\n";
    } else if (place.dst == DstMode::Auto) {
        out += "\nDaylight time is included on the days it is in use.\n";
    }
    return out;
}

}  // namespace crepusk
