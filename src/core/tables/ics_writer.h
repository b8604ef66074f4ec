// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Day tables as an iCalendar file (RFC 5545) to import into a calendar: one
// VEVENT per event that exists of each chosen event column (by default
// sunrise and sunset, tables/day_columns.h), lines ended by CR LF and folded
// at 75 octets, TEXT values escaped. An event starts (DTSTART, in UTC with
// "Z") at the local clock time less that day's UTC offset, on the day the
// event falls on (RowEvent::dayOffset), and takes no time (DURATION:PT0S:
// RFC 5545 wants a DTEND later than DTSTART, and clients read a zero
// duration as a moment, not as an hour or a day long). SUMMARY "Sunrise at NAME", "Civil dusk at
// NAME"; a column with events of its own (the moon's) gives each of them ("Moonrise at NAME", "Full
// moon at NAME"). The UID depends only on the place (name, coordinates, zone), the day and the
// kind, so a file written again for the same place replaces the events of
// an earlier import instead of doubling them. The calendar has no METHOD:
// it is a file, not a scheduling message, and passes libical's restriction
// checks as such.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/day_columns.h"
#include "tables/day_table.h"

namespace crepusk {

// A moment in UTC, for DTSTAMP.
struct UtcTime {
    CivilDate date;
    int hour = 0, minute = 0, second = 0;
};

// The texts of a calendar that people read: each event's SUMMARY and
// DESCRIPTION, and its alarm's DESCRIPTION. englishIcsWording() words them
// as the examples below; a program that speaks the user's language passes
// its own. Every other line of the file is the same in every language. The
// results are UTF-8 and are escaped and folded by the writer.
struct IcsWording {
    // An event's name from its English one: "Sunrise", "Full moon", "March
    // equinox" (an unknown name is given back as it is, in English).
    std::function<std::string(std::string_view english)> eventName;
    // "Sunrise at Denver, CO": a day's event at the place (SUMMARY, alarm).
    std::function<std::string(std::string_view event, std::string_view place)> eventAtPlace;
    // "Sunrise 06:28 local time (UTC-07:00)" with utcOffset "-07:00"; with
    // method "precise" (empty for the almanac's): "...(UTC-07:00); precise method".
    std::function<std::string(std::string_view event, std::string_view clock,
                              std::string_view utcOffset, std::string_view method)>
        eventDescription;
    // "March equinox 08:46 local time at Denver, CO (UTC-07:00)".
    std::function<std::string(std::string_view event, std::string_view clock,
                              std::string_view place, std::string_view utcOffset)>
        momentDescription;
};

// The English wording, as the examples of IcsWording.
const IcsWording& englishIcsWording();

// productVersion goes into PRODID: "-//Crepusk//crepusk-table 2.0.8//EN".
// Each of the columns that is an event with an iCalendar summary gives its
// events. With alarmMinutes, each event has a display alarm that many
// minutes after it (negative: before it; TRIGGER relative to the start). An
// event whose UTC date lies outside 0001-01-01..9999-12-31, which an
// iCalendar date cannot hold (a late sunset of 9999-12-31 west of Greenwich,
// an early sunrise of 0001-01-01 east of it), is left out; when leftOut is
// given, each one left out is added to it as "sunset of 9999-12-31" (its
// column's name and its row's date).
std::string writeIcs(const TablePlace& place, std::span<const DayRow> rows, const UtcTime& stamp,
                     std::string_view productVersion, std::vector<std::string>* leftOut = nullptr,
                     const ColumnSet& columns = defaultIcsColumns(),
                     std::optional<int> alarmMinutes = std::nullopt,
                     const IcsWording& wording = englishIcsWording());

// A single moment as a calendar event: the equinoxes and solstices, say.
struct IcsMoment {
    std::string key;          // unique within the file for the place: "march_equinox-2026"
    std::string summary;      // "March equinox"
    std::string description;  // "March equinox 08:46 local time (UTC-06:00)"
    std::int64_t utcSeconds = 0;
};

// A calendar of moments, one VEVENT each, starting and ending at the moment
// (to the second, in UTC). The UID is the moment's key and the place's, so a
// file written again replaces an earlier import's events. A moment outside
// the years 1..9999 is left out.
std::string writeIcsMoments(const TablePlace& place, std::span<const IcsMoment> moments,
                            const UtcTime& stamp, std::string_view productVersion);

// TEXT escaping: "\" "," ";" get a backslash, a line feed becomes "\n", a
// CR and every other control character but TAB (which TEXT may not hold) is
// dropped.
std::string icsText(std::string_view text);

// Folds one content line (without its line end) into lines of at most 75
// octets, each continuation starting with a blank, never splitting a UTF-8
// character, and ends every line with CR LF.
std::string icsFoldedLine(std::string_view line);

}  // namespace crepusk
