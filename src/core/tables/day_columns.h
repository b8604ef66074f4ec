// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The columns of a day table, in one list. Every writer (CSV, JSON, the text
// month table, iCalendar) and the calendar's day tooltip walk this list, so a
// new column is one entry in day_columns.cpp plus whatever computes its value
// into the row: its name, its heading, how its cell is written, whether it is
// on by default and whether it shows in the tooltip or as calendar events all
// live in its entry.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/day_table.h"

namespace crepusk {

// How a tooltip writes a time: minutes after midnight (0..1439) to text.
// Empty: the 12-hour clock of formatMinuteOfDay ("6:30a").
using ClockWriter = std::function<std::string(int minuteOfDay)>;

// An event a column gives a calendar besides its event cell's: the moon's
// rises and sets, and its principal phases, each with its own summary.
struct CalendarEvent {
    RowEvent event;
    std::string summary;  // "Moonrise", "Full moon"
};

struct DayColumn {
    // The key in CSV's header and in JSON ("sunrise", "day_length").
    std::string_view name;
    // An event column shows this event of the row: "HH:MM", or nothing when
    // the event has no time. Set either this, extra or value.
    RowEvent DayRow::*event = nullptr;
    // The same for an event of the row's extras (nothing without extras).
    RowEvent DayExtras::*extra = nullptr;
    // Any other column: its cell's text, or nothing (empty in CSV, null in
    // JSON, blanks in the text table).
    std::optional<std::string> (*value)(const DayRow&) = nullptr;
    // A value column that is a time of day (the moon's): its minute, so that
    // a text table writes it on the table's clock; nothing where value is.
    std::optional<int> (*clockMinute)(const DayRow&) = nullptr;
    // In the tables written when no columns are chosen.
    bool byDefault = true;
    // JSON writes the value as a number, not as a string.
    bool number = false;
    // The column reads the row's moon (TablePlace::moon), not its extras.
    bool moon = false;

    // The text month table: the column's title, the width its text is padded
    // to and the blanks after it, and the heading written above the first of
    // the consecutive columns that share it ("Civil" above a dawn and a dusk).
    std::string_view textTitle;
    int textWidth = 0;
    int textGap = 2;
    std::string_view textGroup = {};

    // iCalendar: an event column with a summary ("Sunrise") gives one event
    // a day, named "Sunrise at PLACE"; icsByDefault puts it in the calendars
    // written when no events are chosen.
    std::string_view icsSummary = {};
    bool icsByDefault = false;
    // A value column's calendar events, each named by its own summary.
    std::vector<CalendarEvent> (*icsEvents)(const DayRow&) = nullptr;

    // The day tooltip: the column's label ("Sunrise", "Day length"), and
    // whether it goes on the line of the column before it ("Sunrise 6:30a,
    // sunset 5:47p"). An event line in which no event has a time says
    // tipNoEvent instead ("No civil twilight"); with tipNoEvent empty, it
    // says that the sun is up (or down) all day when all its events agree.
    // A value column without a value leaves its line out.
    std::string_view tipLabel = {};
    bool tipSameLine = false;
    std::string_view tipNoEvent = {};
    // A value column's text in the tooltip when it is not its cell's.
    std::optional<std::string> (*tipValue)(const DayRow&, const ClockWriter&) = nullptr;
};

// Every column, in table order.
const std::vector<DayColumn>& dayColumns();

// Columns chosen for a table, in the order they are written.
using ColumnSet = std::vector<const DayColumn*>;

// The columns that are on by default, in table order.
ColumnSet defaultColumns();

// Every column, in table order ("--columns all").
ColumnSet allColumns();

// Whether any of columns needs the rows' extras, or their moon.
bool needsExtras(const ColumnSet& columns);
bool needsMoon(const ColumnSet& columns);

// The moon's columns (moonrise, moonset, moon_illumination, moon_phase), in
// table order.
ColumnSet moonColumns();

// columns with the moon's put in before utc_offset and note (at the end when
// columns have neither); a moon column already there stays where it is.
ColumnSet withMoonColumns(const ColumnSet& columns);
// The event columns a calendar has when no events are chosen, in table order.
ColumnSet defaultIcsColumns();

// The column named name, or nullptr.
const DayColumn* findColumn(std::string_view name);

// The event an event column shows in row; nullptr for a value column, and
// for a column of the extras when the row has none.
const RowEvent* columnEvent(const DayColumn& column, const DayRow& row);

// A cell for CSV and JSON: the event's "HH:MM" or the value; nothing where
// there is none.
std::optional<std::string> cellValue(const DayColumn& column, const DayRow& row);

// What one line of a day's tooltip says, as values the window words.
enum class TipShape {
    Events,         // each column's label and its event: "Sunrise 6:30a, sunset 5:47p"
    NoEvent,        // no event of the line has a time: the head's tipNoEvent
    SunUpAllDay,    // no event has a time and all say the sun stays up
    SunDownAllDay,  // ... or down
    Value,          // a value column's label and its (tip) value: "Day length 11:17"
};

struct TipLine {
    std::span<const DayColumn> columns;  // the columns of the line, the head first
    TipShape shape = TipShape::Events;
};

// The lines the tooltip shows for a row (without the place and the date), in
// table order; a value line without a value is left out.
std::vector<TipLine> dayTipContent(const DayRow& row);

// One of those lines in English, its times written by clock; nothing for a
// line that has no text.
std::optional<std::string> dayTipLineText(const DayRow& row, const TipLine& line,
                                          const ClockWriter& clock = {});

// The same lines in English, each time written by clock.
std::vector<std::string> dayTipLines(const DayRow& row, const ClockWriter& clock = {});

}  // namespace crepusk
