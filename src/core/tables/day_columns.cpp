// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/day_columns.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "tables/table_text.h"

namespace crepusk {

namespace {

// Holds the single table of day columns and everything read from it: each column's cell text for
// CSV and JSON, the moon's calendar events and the day tooltip's lines. The table is a
// function-local static vector, so the ColumnSet pointers handed out by defaultColumns,
// allColumns, findColumn and the rest stay valid for the whole run and compare equal for the same
// column. The tooltip is made in two passes: dayTipContent groups consecutive columns into lines
// and picks each line's TipShape with tipShape, then dayTipLineText words one line.
std::optional<std::string> dateValue(const DayRow& row) {
    return isoDate(row.date);
}

std::optional<std::string> utcOffsetValue(const DayRow& row) {
    return utcOffsetText(row.utcOffsetMinutes);
}

std::optional<std::string> noteValue(const DayRow& row) {
    return row.note;
}

// A time of the tooltip, by clock: "6:30a" by default.
std::string tipClockText(int minuteOfDay, const ClockWriter& clock) {
    // A clock that is set is given the minute after minuteOfDayOf; an empty one falls back to the
    // 12-hour text of formatMinuteOfDay.
    return clock ? clock(minuteOfDayOf(minuteOfDay)) : formatMinuteOfDay(minuteOfDay);
}

// The text of an event in the tooltip, as the window writes it: "6:30a" or
// "none".
std::string tipEventText(const RowEvent& event, const ClockWriter& clock) {
    // Kinds without a time are worded by sunEventText from the kind alone, so the clock never
    // touches them.
    if (event.kind != EventKind::Time) return sunEventText({event.kind, event.minuteOfDay});
    return tipClockText(event.minuteOfDay, clock);
}

}  // namespace

// The head column decides the Value, NoEvent and all-day wordings; only the Events shape walks
// every column of the line, breaking out of the switch to the loop below.
std::optional<std::string> dayTipLineText(const DayRow& row, const TipLine& line,
                                          const ClockWriter& clock) {
    const DayColumn& head = line.columns.front();
    switch (line.shape) {
        case TipShape::Value: {
            // A tooltip value wins over the cell value, so the moon line uses moonTipValue rather
            // than the bare phase; a column with neither gives nothing, and the line has no text.
            const std::optional<std::string> value = head.tipValue ? head.tipValue(row, clock)
                                                     : head.value  ? head.value(row)
                                                                   : std::nullopt;
            if (!value) return std::nullopt;
            return std::string(head.tipLabel) + " " + *value;
        }
        case TipShape::NoEvent:
            return std::string(head.tipNoEvent);
        case TipShape::SunUpAllDay:
        case TipShape::SunDownAllDay:
            // The head's event kind chooses the sentence; tipShape gives these shapes only when
            // every event of the line has that same kind.
            return std::string(sunStateSentence((row.*head.event).kind));
        case TipShape::Events:
            break;
    }
    std::string text;
    // Each column adds its label and its event, separated by a comma: "Sunrise 6:30a, sunset
    // 5:47p"; an event without a time is worded by its kind.
    for (const DayColumn& column : line.columns) {
        if (!text.empty()) text += ", ";
        text += std::string(column.tipLabel) + " " + tipEventText(row.*column.event, clock);
    }
    return text;
}

namespace {

// The shape of the tooltip line of columns that share one line.
TipShape tipShape(const DayRow& row, std::span<const DayColumn> line) {
    const DayColumn& head = line.front();
    // A head without an event is a value column, and its line is a Value line whatever follows it.
    if (!head.event) return TipShape::Value;
    const bool anyTime = std::any_of(line.begin(), line.end(), [&](const DayColumn& c) {
        return (row.*c.event).kind == EventKind::Time;
    });
    // One timed event is enough for an Events line, so a day with a sunrise but no sunset lists
    // both, the sunset worded by its kind.
    if (anyTime) return TipShape::Events;
    // tipNoEvent is checked before the kinds are compared, so the civil line says "No civil
    // twilight" even when dawn and dusk both say the sun is up all day.
    if (!head.tipNoEvent.empty()) return TipShape::NoEvent;
    const EventKind kind = (row.*head.event).kind;
    // When the kinds differ, or agree on a kind other than the two all-day ones, the line falls
    // back to Events and words each event by its kind.
    const bool agree = std::all_of(line.begin(), line.end(),
                                   [&](const DayColumn& c) { return (row.*c.event).kind == kind; });
    if (agree && kind == EventKind::SunUpAllDay) return TipShape::SunUpAllDay;
    if (agree && kind == EventKind::SunDownAllDay) return TipShape::SunDownAllDay;
    return TipShape::Events;
}

std::optional<std::string> decimal(double value) {
    // Not a number and infinities give no cell, rather than the "nan" or "inf" that printf would
    // write.
    if (!std::isfinite(value)) return std::nullopt;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    // -0.0 reads as 0.0.
    return std::string(text) == "-0.0" ? std::string("0.0") : std::string(text);
}

std::optional<std::string> noonAltitudeValue(const DayRow& row) {
    if (!row.extras) return std::nullopt;
    return decimal(row.extras->noonAltitude);
}

// A direction to one decimal: one a hair west of north (359.96) is north,
// "0.0", not "360.0".
std::optional<std::string> azimuth(double degrees) {
    // The test runs on the value rounded to tenths. 359.96 gives 3599.6, which rounds to 3600, so
    // it becomes -0.04, which decimal prints as "0.0". 359.94 rounds to 3599 and stays "359.9".
    return decimal(std::round(degrees * 10) >= 3600 ? degrees - 360 : degrees);
}

std::optional<std::string> sunriseAzimuthValue(const DayRow& row) {
    if (!row.extras) return std::nullopt;
    return azimuth(row.extras->sunriseAzimuth);
}

std::optional<std::string> sunsetAzimuthValue(const DayRow& row) {
    if (!row.extras) return std::nullopt;
    return azimuth(row.extras->sunsetAzimuth);
}

// "+2:13", "-0:47": minutes and seconds, rounded to the second.
std::optional<std::string> dayLengthChangeValue(const DayRow& row) {
    if (!row.extras || !row.extras->dayLengthChange) return std::nullopt;
    // The change is in minutes; times 60 and rounded it gives seconds. 2.2167 becomes 133, written
    // "+2:13", and -0.7833 becomes -47, written "-0:47".
    const long seconds = std::lround(*row.extras->dayLengthChange * 60);
    // The sign is taken after rounding, so a change of -0.004 minutes rounds to 0 seconds and is
    // written "+0:00".
    const long size = seconds < 0 ? -seconds : seconds;
    char text[32];
    std::snprintf(text, sizeof text, "%c%ld:%02ld", seconds < 0 ? '-' : '+', size / 60, size % 60);
    return std::string(text);
}

std::optional<std::string> methodValue(const DayRow& row) {
    if (!row.extras) return std::nullopt;
    return row.extras->method;
}

// The moon's first moonrise (moonset) of the day, "HH:MM"; a second one is
// in the row's note.
std::optional<int> moonriseMinute(const DayRow& row) {
    // Only the first rise fills the cell; an absent moon or an empty list gives nothing.
    if (!row.moon || row.moon->rises.empty()) return std::nullopt;
    return row.moon->rises.front();
}

std::optional<int> moonsetMinute(const DayRow& row) {
    if (!row.moon || row.moon->sets.empty()) return std::nullopt;
    return row.moon->sets.front();
}

std::optional<std::string> moonriseValue(const DayRow& row) {
    const std::optional<int> minute = moonriseMinute(row);
    if (!minute) return std::nullopt;
    return clockText(*minute);
}

std::optional<std::string> moonsetValue(const DayRow& row) {
    const std::optional<int> minute = moonsetMinute(row);
    if (!minute) return std::nullopt;
    return clockText(*minute);
}

std::optional<std::string> moonIlluminationValue(const DayRow& row) {
    if (!row.moon) return std::nullopt;
    return std::to_string(row.moon->illumination);
}

std::optional<std::string> moonPhaseValue(const DayRow& row) {
    if (!row.moon) return std::nullopt;
    return row.moon->phase;
}

std::optional<int> moonPhaseMinute(const DayRow& row) {
    // Only a day with a principal phase has a phase time; principalMinute is read only then.
    if (!row.moon || !row.moon->principal) return std::nullopt;
    return row.moon->principalMinute;
}

std::optional<std::string> moonPhaseTimeValue(const DayRow& row) {
    const std::optional<int> minute = moonPhaseMinute(row);
    if (!minute) return std::nullopt;
    return clockText(*minute);
}

std::vector<CalendarEvent> moonEvents(const std::vector<int>& minutes, const char* summary) {
    std::vector<CalendarEvent> events;
    // Each minute becomes one timed event with the same summary, so a day with two moonrises gives
    // two calendar events.
    for (int minute : minutes) events.push_back({{EventKind::Time, minute, 0}, summary});
    return events;
}

std::vector<CalendarEvent> moonriseEvents(const DayRow& row) {
    return row.moon ? moonEvents(row.moon->rises, "Moonrise") : std::vector<CalendarEvent>{};
}

std::vector<CalendarEvent> moonsetEvents(const DayRow& row) {
    return row.moon ? moonEvents(row.moon->sets, "Moonset") : std::vector<CalendarEvent>{};
}

std::vector<CalendarEvent> moonPhaseEvents(const DayRow& row) {
    if (!row.moon || !row.moon->principal) return {};
    std::string summary = row.moon->phase;
    // The first letter is shifted from lowercase to uppercase, so "full moon" becomes "Full moon";
    // the rest is kept.
    summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
    return {{{EventKind::Time, row.moon->principalMinute, 0}, summary}};
}

// The tooltip's moon line: "rise 9:12p, set 8:40a, 63% lit, waxing gibbous",
// "set 10:57a, no moonrise, ...", "up all day, ...", with a principal
// phase's time: "..., full moon at 2:36p".
std::optional<std::string> moonTipValue(const DayRow& row, const ClockWriter& clock) {
    if (!row.moon) return std::nullopt;
    const MoonRow& moon = *row.moon;
    std::string text;
    // Several times of one kind are joined by "and": "rise 12:10a and 11:58p" with the default
    // clock.
    const auto times = [&clock](const std::vector<int>& minutes) {
        std::string list;
        for (int minute : minutes) {
            if (!list.empty()) list += " and ";
            list += tipClockText(minute, clock);
        }
        return list;
    };
    if (moon.state == EventKind::SunUpAllDay) {
        text = "up all day";
    } else if (moon.state == EventKind::SunDownAllDay) {
        text = "down all day";
    } else if (moon.state == EventKind::Time) {
        // The times first: "set 10:57a, no moonrise".
        if (!moon.rises.empty()) text = "rise " + times(moon.rises);
        if (!moon.sets.empty()) text += (text.empty() ? "set " : ", set ") + times(moon.sets);
        // The missing side is named after the times, so "set 10:57a, no moonrise" keeps the set
        // first.
        if (moon.rises.empty()) text += ", no moonrise";
        if (moon.sets.empty()) text += ", no moonset";
    }
    // The separator only follows a written state; for any other state the line starts with the
    // illumination.
    if (!text.empty()) text += ", ";
    text += std::to_string(moon.illumination) + "% lit, " + moon.phase;
    // A principal phase adds its time, on the tooltip's clock, after the phase name: "full moon at
    // 2:36p".
    if (moon.principal) text += " at " + tipClockText(moon.principalMinute, clock);
    return text;
}

}  // namespace

// Order matters: it is the table order of every writer, and tipSameLine joins a column to the one
// just before it, so sunset must stay after sunrise and civil_dusk after civil_dawn. Designated
// initializers must also follow DayColumn's member order. The vector is built once, on the first
// call.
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
        // Off by default: asked for by name.
        {.name = "day_length_change", .value = dayLengthChangeValue, .byDefault = false,
         .textTitle = "Change", .textWidth = 6},
        {.name = "solar_noon", .extra = &DayExtras::solarNoon, .byDefault = false,
         .textTitle = "Noon", .textWidth = 5},
        {.name = "noon_altitude", .value = noonAltitudeValue, .byDefault = false, .number = true,
         .textTitle = "Alt", .textWidth = 5},
        {.name = "sunrise_azimuth", .value = sunriseAzimuthValue, .byDefault = false,
         .number = true, .textTitle = "RiseAz", .textWidth = 6},
        {.name = "sunset_azimuth", .value = sunsetAzimuthValue, .byDefault = false,
         .number = true, .textTitle = "SetAz", .textWidth = 6},
        {.name = "golden_morning_start", .extra = &DayExtras::goldenMorningStart,
         .byDefault = false, .textTitle = "Start", .textWidth = 5, .textGroup = "Golden a.m."},
        {.name = "golden_morning_end", .extra = &DayExtras::goldenMorningEnd, .byDefault = false,
         .textTitle = "End", .textWidth = 5, .textGroup = "Golden a.m."},
        {.name = "golden_evening_start", .extra = &DayExtras::goldenEveningStart,
         .byDefault = false, .textTitle = "Start", .textWidth = 5, .textGroup = "Golden p.m."},
        {.name = "golden_evening_end", .extra = &DayExtras::goldenEveningEnd, .byDefault = false,
         .textTitle = "End", .textWidth = 5, .textGroup = "Golden p.m."},
        {.name = "blue_morning_start", .extra = &DayExtras::blueMorningStart, .byDefault = false,
         .textTitle = "Start", .textWidth = 5, .textGroup = "Blue a.m."},
        {.name = "blue_morning_end", .extra = &DayExtras::blueMorningEnd, .byDefault = false,
         .textTitle = "End", .textWidth = 5, .textGroup = "Blue a.m."},
        {.name = "blue_evening_start", .extra = &DayExtras::blueEveningStart, .byDefault = false,
         .textTitle = "Start", .textWidth = 5, .textGroup = "Blue p.m."},
        {.name = "blue_evening_end", .extra = &DayExtras::blueEveningEnd, .byDefault = false,
         .textTitle = "End", .textWidth = 5, .textGroup = "Blue p.m."},
        {.name = "angle_rising", .extra = &DayExtras::angleRising, .byDefault = false,
         .textTitle = "Up", .textWidth = 5, .textGroup = "Angle"},
        {.name = "angle_setting", .extra = &DayExtras::angleSetting, .byDefault = false,
         .textTitle = "Down", .textWidth = 5, .textGroup = "Angle"},
        {.name = "method", .value = methodValue, .byDefault = false, .textTitle = "Method",
         .textWidth = 7},
        {.name = "moonrise", .value = moonriseValue, .clockMinute = moonriseMinute,
         .byDefault = false, .moon = true,
         .textTitle = "Rise", .textWidth = 5, .textGroup = "Moon", .icsEvents = moonriseEvents},
        {.name = "moonset", .value = moonsetValue, .clockMinute = moonsetMinute,
         .byDefault = false, .moon = true,
         .textTitle = "Set", .textWidth = 5, .textGroup = "Moon", .icsEvents = moonsetEvents},
        {.name = "moon_illumination", .value = moonIlluminationValue, .byDefault = false,
         .number = true, .moon = true, .textTitle = "Lit%", .textWidth = 4, .textGroup = "Moon"},
        {.name = "moon_phase", .value = moonPhaseValue, .byDefault = false, .moon = true,
         .textTitle = "Phase", .textWidth = 15, .textGroup = "Moon", .icsEvents = moonPhaseEvents,
         .tipLabel = "Moon", .tipValue = moonTipValue},
        {.name = "moon_phase_time", .value = moonPhaseTimeValue,
         .clockMinute = moonPhaseMinute, .byDefault = false, .moon = true,
         .textTitle = "Time", .textWidth = 5},
        {.name = "utc_offset", .value = utcOffsetValue, .textTitle = "UTC", .textWidth = 6},
        {.name = "note", .value = noteValue, .textTitle = "Note", .textGap = 0},
    };
    // clang-format on
    return columns;
}

// The pointers point into the static vector of dayColumns and stay valid for the whole run.
ColumnSet defaultColumns() {
    ColumnSet set;
    for (const DayColumn& column : dayColumns()) {
        if (column.byDefault) set.push_back(&column);
    }
    return set;
}

ColumnSet allColumns() {
    ColumnSet set;
    for (const DayColumn& column : dayColumns()) set.push_back(&column);
    return set;
}

bool needsExtras(const ColumnSet& columns) {
    // Extras are inferred from the flags, not from what a column reads: any column that is off by
    // default and is not a moon column asks for extras. A new off-by-default column therefore
    // turns extras on, and a default column that read extras would not.
    return std::any_of(columns.begin(), columns.end(),
                       [](const DayColumn* column) { return !column->byDefault && !column->moon; });
}

bool needsMoon(const ColumnSet& columns) {
    return std::any_of(columns.begin(), columns.end(),
                       [](const DayColumn* column) { return column->moon; });
}

ColumnSet moonColumns() {
    ColumnSet set;
    // These names must match entries of dayColumns; findColumn gives nullptr for any name that
    // does not.
    for (const char* name : {"moonrise", "moonset", "moon_illumination", "moon_phase"}) {
        set.push_back(findColumn(name));
    }
    return set;
}

// Example: for date, moonset, note, the missing moonrise, moon_illumination and moon_phase go in
// before note, and moonset stays second. Columns are compared by pointer, so they must come from
// dayColumns.
ColumnSet withMoonColumns(const ColumnSet& columns) {
    ColumnSet set;
    ColumnSet missing;
    for (const DayColumn* column : moonColumns()) {
        if (std::find(columns.begin(), columns.end(), column) == columns.end()) {
            missing.push_back(column);
        }
    }
    bool placed = false;
    for (const DayColumn* column : columns) {
        // Only the first of utc_offset and note takes the moon columns; placed keeps them from
        // going in twice.
        if (!placed && (column->name == "utc_offset" || column->name == "note")) {
            set.insert(set.end(), missing.begin(), missing.end());
            placed = true;
        }
        set.push_back(column);
    }
    if (!placed) set.insert(set.end(), missing.begin(), missing.end());
    return set;
}

ColumnSet defaultIcsColumns() {
    ColumnSet set;
    for (const DayColumn& column : dayColumns()) {
        // Only event columns count, so a value column's icsEvents never enter the default
        // calendar; in this table that leaves sunrise and sunset.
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

const RowEvent* columnEvent(const DayColumn& column, const DayRow& row) {
    // An event of the row wins over an event of the extras when a column sets both.
    if (column.event) return &(row.*column.event);
    if (column.extra && row.extras) return &((*row.extras).*column.extra);
    return nullptr;
}

std::optional<std::string> cellValue(const DayColumn& column, const DayRow& row) {
    if (column.event || column.extra) {
        const RowEvent* event = columnEvent(column, row);
        // An event or extras column never falls through to value; with no extras the cell is
        // empty, and otherwise the text comes from eventClockText.
        return event ? eventClockText(*event) : std::nullopt;
    }
    return column.value ? column.value(row) : std::nullopt;
}

std::vector<TipLine> dayTipContent(const DayRow& row) {
    std::vector<TipLine> lines;
    const std::vector<DayColumn>& columns = dayColumns();
    // first only moves forward. A column without tipLabel is skipped, and a labelled one takes
    // every following tipSameLine column onto its line, so sunset is taken by sunrise's line and
    // never starts its own.
    for (std::size_t first = 0; first < columns.size();) {
        if (columns[first].tipLabel.empty()) {
            ++first;
            continue;
        }
        std::size_t end = first + 1;
        while (end < columns.size() && columns[end].tipSameLine) ++end;
        const std::span<const DayColumn> line = std::span(columns).subspan(first, end - first);
        const TipShape shape = tipShape(row, line);
        const DayColumn& head = line.front();
        // The value is tried with an empty clock only to learn whether it exists; the text itself
        // is made by dayTipLineText with the caller's clock.
        const bool hasValue = head.tipValue ? head.tipValue(row, {}).has_value()
                              : head.value  ? head.value(row).has_value()
                                            : false;
        // Event lines are always kept; a value line without a value is dropped, such as the moon
        // line of a row without a moon.
        if (shape != TipShape::Value || hasValue) lines.push_back({line, shape});
        first = end;
    }
    return lines;
}

std::vector<std::string> dayTipLines(const DayRow& row, const ClockWriter& clock) {
    std::vector<std::string> lines;
    for (const TipLine& line : dayTipContent(row)) {
        if (auto text = dayTipLineText(row, line, clock)) lines.push_back(std::move(*text));
    }
    return lines;
}

}  // namespace crepusk
