// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/text_table.h"

#include <array>
#include <optional>

#include "tables/table_text.h"

namespace crepusk {

namespace {

// The number of UTF-8 characters of text.
std::size_t characterCount(std::string_view text) {
    std::size_t characters = 0;
    for (char ch : text) characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return characters;
}

// Pads text with blanks to width characters, counting UTF-8 characters.
std::string padRight(std::string text, std::size_t width) {
    const std::size_t characters = characterCount(text);
    if (characters < width) text.append(width - characters, ' ');
    return text;
}

void trimEnd(std::string& line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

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

constexpr std::array<const char*, 12> kMonthAbbreviations = {
    "Jan.", "Feb.", "Mar.", "Apr.", "May", "June", "July", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};

constexpr const char* kUpLegend = "(**** sun continuously above horizon)";
constexpr const char* kDownLegend = "(---- sun continuously below horizon)";

}  // namespace

std::string writeTextMonth(const TablePlace& place, std::span<const DayRow> rows, bool standardTime,
                           const ColumnSet& columns, std::string_view title) {
    std::string out = std::string(title) + " for " + printableText(place.name) + "\n";
    out += coordinatesText(place) + "; " + clockBasisText(place, standardTime) + methodText(place) +
           "\n\n";

    // The group headings start where their first column starts.
    std::string groups;
    std::string titles;
    std::string_view group;
    for (const DayColumn* column : columns) {
        if (!column->textGroup.empty() && column->textGroup != group) {
            groups = padRight(groups, characterCount(titles)) + std::string(column->textGroup);
        }
        group = column->textGroup;
        titles += padRight(std::string(column->textTitle),
                           static_cast<std::size_t>(column->textWidth + column->textGap));
    }
    trimEnd(groups);
    trimEnd(titles);
    out += groups + "\n" + titles + "\n";

    bool polar = false;
    for (const DayRow& row : rows) {
        std::string line;
        for (const DayColumn* column : columns) {
            std::string cell;
            if (const RowEvent* event = columnEvent(*column, row)) {
                cell = stateText(*event, false);
                polar = polar || event->kind == EventKind::SunUpAllDay ||
                        event->kind == EventKind::SunDownAllDay;
            } else {
                cell = cellValue(*column, row).value_or("");
            }
            line += padRight(cell, static_cast<std::size_t>(column->textWidth));
            line.append(static_cast<std::size_t>(column->textGap), ' ');
        }
        polar = polar || row.sunrise.kind != EventKind::Time || row.sunset.kind != EventKind::Time;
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

std::string writeTextYear(const TablePlace& place, std::span<const DayRow> rows,
                          bool standardTime) {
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
    auto field = [](long value, int width) {
        std::string text = std::to_string(value);
        if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
        return text;
    };
    const std::string location = std::string("Location: ") + (lon.negative ? "E" : "W") +
                                 field(lon.degrees, 3) + " " + field(lon.minutes, 2) + ", " +
                                 (lat.negative ? "S" : "N") + field(lat.degrees, 2) + " " +
                                 field(lat.minutes, 2);
    std::string out = printableText(place.name) + "\n";
    out += padRight(location, 51) + "Rise and Set for the Sun for " + std::to_string(year) + "\n";
    out += padRight("", 51) + clockBasisText(place, standardTime) + methodText(place) + "\n\n";

    std::string months = "    ";
    std::string titles = "Day ";
    std::string units = "    ";
    for (std::size_t m = 0; m < 12; ++m) {
        months += "   " + padRight(kMonthAbbreviations[m], 8);
        titles += "Rise  Set  ";
        units += " h m  h m  ";
    }
    for (std::string* line : {&months, &titles, &units}) {
        trimEnd(*line);
        out += *line + "\n";
    }
    for (std::size_t d = 0; d < 31; ++d) {
        std::string line = std::to_string(d + 1);
        if (d < 9) line.insert(line.begin(), '0');
        line += "  ";
        for (std::size_t m = 0; m < 12; ++m) {
            const DayRow* row = days[m][d];
            if (row) {
                line += stateText(row->sunrise, true) + " " + stateText(row->sunset, true) + "  ";
            } else {
                line += padRight("", 11);
            }
        }
        trimEnd(line);
        out += line + "\n";
    }
    out += "\n";
    out += padRight(kUpLegend, 94);
    out += kDownLegend;
    out += "\n";
    if (standardTime || place.dst == DstMode::Off) {
        out += "\nAdd one hour for daylight time, if and when in use.\n";
    } else if (place.dst == DstMode::Auto) {
        out += "\nDaylight time is included on the days it is in use.\n";
    }
    return out;
}

}  // namespace crepusk
