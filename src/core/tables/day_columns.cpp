// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/day_columns.h"

#include <algorithm>
#include <span>

#include "tables/table_text.h"

namespace crepusk {

namespace {

std::optional<std::string> dateValue(const DayRow& row) {
    return isoDate(row.date);
}

std::optional<std::string> utcOffsetValue(const DayRow& row) {
    return utcOffsetText(row.utcOffsetMinutes);
}

std::optional<std::string> noteValue(const DayRow& row) {
    return row.note;
}

// The text of an event in the tooltip, as the window writes it: "6:30a" or
// "none".
std::string tipEventText(const RowEvent& event) {
    return sunEventText({event.kind, event.minuteOfDay});
}

// The tooltip line of the columns [first, last) that share one line.
std::optional<std::string> tipLine(const DayRow& row, std::span<const DayColumn> line) {
    const DayColumn& head = line.front();
    if (!head.event) {
        const std::optional<std::string> value = head.value ? head.value(row) : std::nullopt;
        if (!value) return std::nullopt;
        return std::string(head.tipLabel) + " " + *value;
    }
    const bool anyTime = std::any_of(line.begin(), line.end(), [&](const DayColumn& c) {
        return (row.*c.event).kind == EventKind::Time;
    });
    if (!anyTime) {
        if (!head.tipNoEvent.empty()) return std::string(head.tipNoEvent);
        const EventKind kind = (row.*head.event).kind;
        const bool agree = std::all_of(line.begin(), line.end(), [&](const DayColumn& c) {
            return (row.*c.event).kind == kind;
        });
        if (agree && !sunStateSentence(kind).empty()) return std::string(sunStateSentence(kind));
    }
    std::string text;
    for (const DayColumn& column : line) {
        if (!text.empty()) text += ", ";
        text += std::string(column.tipLabel) + " " + tipEventText(row.*column.event);
    }
    return text;
}

}  // namespace

const std::vector<DayColumn>& dayColumns() {
    // clang-format off
    static const std::vector<DayColumn> columns = {
        {.name = "date", .value = dateValue, .textTitle = "Date", .textWidth = 10},
        {.name = "sunrise", .event = &DayRow::sunrise, .textTitle = "Rise", .textWidth = 5,
         .icsSummary = "Sunrise", .icsByDefault = true, .tipLabel = "Sunrise"},
        {.name = "sunset", .event = &DayRow::sunset, .textTitle = "Set", .textWidth = 5,
         .icsSummary = "Sunset", .icsByDefault = true, .tipLabel = "sunset",
         .tipSameLine = true},
        {.name = "day_length", .value = dayLengthText, .textTitle = "Length", .textWidth = 5,
         .textGap = 4, .tipLabel = "Day length"},
        {.name = "civil_dawn", .event = &DayRow::civilDawn, .textTitle = "Dawn", .textWidth = 5,
         .textGroup = "Civil", .icsSummary = "Civil dawn", .tipLabel = "Civil dawn",
         .tipNoEvent = "No civil twilight"},
        {.name = "civil_dusk", .event = &DayRow::civilDusk, .textTitle = "Dusk", .textWidth = 5,
         .textGroup = "Civil", .icsSummary = "Civil dusk", .tipLabel = "civil dusk",
         .tipSameLine = true},
        {.name = "nautical_dawn", .event = &DayRow::nauticalDawn, .textTitle = "Dawn",
         .textWidth = 5, .textGroup = "Nautical", .icsSummary = "Nautical dawn"},
        {.name = "nautical_dusk", .event = &DayRow::nauticalDusk, .textTitle = "Dusk",
         .textWidth = 5, .textGroup = "Nautical", .icsSummary = "Nautical dusk"},
        {.name = "astronomical_dawn", .event = &DayRow::astronomicalDawn, .textTitle = "Dawn",
         .textWidth = 5, .textGroup = "Astronomical", .icsSummary = "Astronomical dawn"},
        {.name = "astronomical_dusk", .event = &DayRow::astronomicalDusk, .textTitle = "Dusk",
         .textWidth = 5, .textGroup = "Astronomical", .icsSummary = "Astronomical dusk"},
        {.name = "utc_offset", .value = utcOffsetValue, .textTitle = "UTC", .textWidth = 6},
        {.name = "note", .value = noteValue, .textTitle = "Note", .textGap = 0},
    };
    // clang-format on
    return columns;
}

ColumnSet defaultColumns() {
    ColumnSet set;
    for (const DayColumn& column : dayColumns()) {
        if (column.byDefault) set.push_back(&column);
    }
    return set;
}

ColumnSet defaultIcsColumns() {
    ColumnSet set;
    for (const DayColumn& column : dayColumns()) {
        if (column.event && column.icsByDefault) set.push_back(&column);
    }
    return set;
}

const DayColumn* findColumn(std::string_view name) {
    for (const DayColumn& column : dayColumns()) {
        if (column.name == name) return &column;
    }
    return nullptr;
}

std::optional<std::string> cellValue(const DayColumn& column, const DayRow& row) {
    if (column.event) return eventClockText(row.*column.event);
    return column.value ? column.value(row) : std::nullopt;
}

std::vector<std::string> dayTipLines(const DayRow& row) {
    std::vector<std::string> lines;
    const std::vector<DayColumn>& columns = dayColumns();
    for (std::size_t first = 0; first < columns.size();) {
        if (columns[first].tipLabel.empty()) {
            ++first;
            continue;
        }
        std::size_t end = first + 1;
        while (end < columns.size() && columns[end].tipSameLine) ++end;
        if (auto line = tipLine(row, std::span(columns).subspan(first, end - first))) {
            lines.push_back(std::move(*line));
        }
        first = end;
    }
    return lines;
}

}  // namespace crepusk
