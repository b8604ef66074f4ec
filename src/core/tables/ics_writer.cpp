// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/ics_writer.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "tables/moment.h"
#include "tables/table_text.h"

namespace crepusk {

namespace {

// The longest content line RFC 5545 allows, in octets, with the CR LF that ends it not counted;
// icsFoldedLine keeps every physical line within it.
constexpr std::size_t kMaxLineOctets = 75;

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// The basic "YYYYMMDD" form of an iCalendar DATE. Four digits hold only years 1..9999, which is
// why holdsDate is checked before any date is written.
std::string basicDate(CivilDate date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

// A UTC DATE-TIME such as "20260329T180900Z". Callers pass an hour, minute and second that are
// already reduced to one day.
std::string utcDateTime(CivilDate date, int hour, int minute, int second) {
    return basicDate(date) + "T" + twoDigits(hour) + twoDigits(minute) + twoDigits(second) + "Z";
}

// 64-bit FNV-1a of the place's identity, as sixteen hex digits.
std::string placeKey(const TablePlace& place) {
    // Each part is followed by a 0x1F byte, so moving characters between parts changes the hash:
    // name "ab" with "c" differs from "a" with "bc". The same place gives the same key on every
    // run, which keeps UIDs stable across imports.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::string* part :
         {&place.name, &place.longitude, &place.latitude, &place.zoneEntry}) {
        for (char ch : *part + '\x1f') {
            hash ^= static_cast<unsigned char>(ch);
            hash *= 0x100000001b3ULL;
        }
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Steps one day at a time, so its cost grows with |days|. The callers here shift by only a day or
// two.
CivilDate shifted(CivilDate date, int days) {
    for (; days > 0; --days) date = nextDay(date);
    for (; days < 0; ++days) date = previousDay(date);
    return date;
}

bool holdsDate(CivilDate date) {
    return date.year >= 1 && date.year <= 9999;
}

// "-PT30M", "PT1H15M", "PT0M": a TRIGGER duration (RFC 5545 3.3.6).
std::string triggerText(int minutes) {
    // 75 gives "PT1H15M" and 60 gives "PT1H", with no minutes part. 0 gives "PT0M", because a
    // duration needs at least one part.
    std::string text = minutes < 0 ? "-PT" : "PT";
    const int magnitude = minutes < 0 ? -minutes : minutes;
    if (magnitude >= 60) text += std::to_string(magnitude / 60) + "H";
    if (magnitude % 60 != 0 || magnitude == 0) text += std::to_string(magnitude % 60) + "M";
    return text;
}

// One event of a row: its column's name (the UID's start; a second event of
// the same column on one day, the moon's, has "-2" added), its summary.
struct EventOfRow {
    // Borrowed from the row, or from the column's event vector, for the length of one appendEvent
    // call.
    const RowEvent& event;
    std::string_view name;
    std::string_view summary;
    // The event's position among its column's own events; 0 for a column's single event, which
    // adds no suffix.
    int index = 0;
    // False for events that come from icsEvents, so their description names no method.
    bool sun = true;  // its description names the sun's method
};

// The method named in a sun event's description: empty for the almanac's.
std::string_view methodName(const TablePlace& place) {
    // With no sky, or with the almanac's, this returns empty, so the description gets no "method"
    // clause.
    if (!place.sky || place.sky->name() == "almanac") return {};
    return place.sky->name();
}

void appendEvent(std::string& out, const TablePlace& place, const DayRow& row,
                 const EventOfRow& what, std::string_view key, const std::string& stamp,
                 std::optional<int> alarmMinutes, std::vector<std::string>* leftOut,
                 const IcsWording& wording) {
    const RowEvent& event = what.event;
    const std::string kind = wording.eventName(what.summary);
    // Only events with a clock time become VEVENTs. Any other kind returns here with nothing
    // written.
    if (event.kind != EventKind::Time) return;
    // The UTC minute relative to the midnight of the day the event falls on.
    int minute = event.minuteOfDay - row.utcOffsetMinutes;
    int days = event.dayOffset;
    while (minute < 0) {
        minute += 24 * 60;
        --days;
    }
    days += minute / (24 * 60);
    minute %= 24 * 60;
    const CivilDate utcDay = shifted(row.date, days);

    // The leftOut text uses the bare column name and the row's local date, not the UTC date that
    // failed.
    if (!holdsDate(utcDay)) {
        if (leftOut) leftOut->push_back(std::string(what.name) + " of " + isoDate(row.date));
        return;
    }
    // Index 1 gives "-2". Index 0 gives no suffix, so a column's single event keeps its plain
    // name.
    const std::string name =
        std::string(what.name) + (what.index > 0 ? "-" + std::to_string(what.index + 1) : "");
    out += "BEGIN:VEVENT\r\n";
    // The UID is built only from the kind, the row's local date and the place key. Rewriting the
    // same place and days therefore reproduces the same UIDs.
    out += icsFoldedLine("UID:" + name + "-" + isoDate(row.date) + "-" + std::string(key) +
                         "@crepusk");
    out += "DTSTAMP:" + stamp + "\r\n";
    const std::string start = utcDateTime(utcDay, minute / 60, minute % 60, 0);
    out += "DTSTART:" + start + "\r\n";
    out += "DURATION:PT0S\r\n";
    const std::string title = wording.eventAtPlace(kind, place.name);
    out += icsFoldedLine("SUMMARY:" + icsText(title));
    const std::string coordinates = coordinatesText(place);
    // When the place's name already is its coordinates text, the coordinates are written once and
    // not repeated in parentheses.
    out += icsFoldedLine("LOCATION:" + icsText(place.name == coordinates
                                                   ? coordinates
                                                   : place.name + " (" + coordinates + ")"));
    // The description shows the local clock minute and the row's offset, not the UTC start written
    // in DTSTART.
    out += icsFoldedLine("DESCRIPTION:" + icsText(wording.eventDescription(
                                              kind, clockText(event.minuteOfDay),
                                              utcOffsetText(row.utcOffsetMinutes),
                                              what.sun ? methodName(place) : std::string_view())));
    out += "TRANSP:TRANSPARENT\r\n";
    if (alarmMinutes) {
        out += "BEGIN:VALARM\r\n";
        out += "ACTION:DISPLAY\r\n";
        out += "TRIGGER:" + triggerText(*alarmMinutes) + "\r\n";
        // The alarm's text is the same as the event's SUMMARY title.
        out += icsFoldedLine("DESCRIPTION:" + icsText(title));
        out += "END:VALARM\r\n";
    }
    out += "END:VEVENT\r\n";
}

}  // namespace

const IcsWording& englishIcsWording() {
    // This function-local static is built on the first call and returned by reference. It lives
    // for the whole program, so writeIcs's default argument can refer to it.
    static const IcsWording wording{
        [](std::string_view english) { return std::string(english); },
        [](std::string_view event, std::string_view place) {
            return std::string(event) + " at " + std::string(place);
        },
        [](std::string_view event, std::string_view clock, std::string_view utcOffset,
           std::string_view method) {
            std::string text = std::string(event) + " " + std::string(clock) + " local time (UTC" +
                               std::string(utcOffset) + ")";
            if (!method.empty()) text += "; " + std::string(method) + " method";
            return text;
        },
        [](std::string_view event, std::string_view clock, std::string_view place,
           std::string_view utcOffset) {
            return std::string(event) + " " + std::string(clock) + " local time at " +
                   std::string(place) + " (UTC" + std::string(utcOffset) + ")";
        }};
    return wording;
}

std::string icsText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // The extra increment skips the byte after position i as well, so both bytes of the
        // control character are dropped.
        if (isC1ControlAt(text, i)) {
            ++i;  // a control character, as those below U+0020, is left out
        } else if (ch == '\\' || ch == ',' || ch == ';') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\t' || (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F)) {
            out += ch;
        }
    }
    return out;
}

std::string icsFoldedLine(std::string_view line) {
    std::string out;
    std::size_t limit = kMaxLineOctets;
    while (line.size() > limit) {
        std::size_t cut = limit;
        // Never inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        // A line of 200 ASCII octets becomes 75 octets, then a blank plus 74, then a blank plus
        // 51.
        limit = kMaxLineOctets - 1;  // the leading blank counts
    }
    out.append(line);
    out += "\r\n";
    return out;
}

namespace {

std::string calendarStart(std::string_view productVersion) {
    std::string out = "BEGIN:VCALENDAR\r\n";
    out += "VERSION:2.0\r\n";
    // Folded because the length of the version text is not bounded here.
    out +=
        icsFoldedLine("PRODID:-//Crepusk//crepusk-table " + std::string(productVersion) + "//EN");
    out += "CALSCALE:GREGORIAN\r\n";
    return out;
}

}  // namespace

std::string writeIcs(const TablePlace& place, std::span<const DayRow> rows, const UtcTime& stamp,
                     std::string_view productVersion, std::vector<std::string>* leftOut,
                     const ColumnSet& columns, std::optional<int> alarmMinutes,
                     const IcsWording& wording) {
    // One DTSTAMP is shared by every event in the file.
    const std::string dtstamp = utcDateTime(stamp.date, stamp.hour, stamp.minute, stamp.second);
    const std::string key = placeKey(place);
    std::string out = calendarStart(productVersion);
    // Events come out row by row, and within a row in the column set's order.
    for (const DayRow& row : rows) {
        for (const DayColumn* column : columns) {
            if (column->event && !column->icsSummary.empty()) {
                // column->event is a pointer to a member, picking that column's RowEvent out of
                // this row.
                appendEvent(out, place, row, {row.*column->event, column->name, column->icsSummary},
                            key, dtstamp, alarmMinutes, leftOut, wording);
            }
            if (column->icsEvents) {
                const std::vector<CalendarEvent> events = column->icsEvents(row);
                for (std::size_t i = 0; i < events.size(); ++i) {
                    appendEvent(out, place, row,
                                {events[i].event, column->name, events[i].summary,
                                 static_cast<int>(i), false},
                                key, dtstamp, alarmMinutes, leftOut, wording);
                }
            }
        }
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

std::string writeIcsMoments(const TablePlace& place, std::span<const IcsMoment> moments,
                            const UtcTime& stamp, std::string_view productVersion) {
    const std::string dtstamp = utcDateTime(stamp.date, stamp.hour, stamp.minute, stamp.second);
    const std::string key = placeKey(place);
    std::string out = calendarStart(productVersion);
    for (const IcsMoment& moment : moments) {
        // Flooring keeps the second of the day in 0..86399: -1 gives day -1 and 23:59:59.
        const std::int64_t day = epochDayOf(moment.utcSeconds);
        const CivilDate date = dateOfDaysSinceEpoch(day);
        // Such a moment is skipped silently; this writer has no leftOut list.
        if (!holdsDate(date)) continue;
        const int second = static_cast<int>(moment.utcSeconds - day * kSecondsPerDay);
        const std::string start = utcDateTime(date, second / 3600, second / 60 % 60, second % 60);
        out += "BEGIN:VEVENT\r\n";
        // The UID holds no date, so moment.key alone must tell apart the moments of one file.
        out += icsFoldedLine("UID:" + moment.key + "-" + key + "@crepusk");
        out += "DTSTAMP:" + dtstamp + "\r\n";
        out += "DTSTART:" + start + "\r\n";
        out += "DURATION:PT0S\r\n";
        out += icsFoldedLine("SUMMARY:" + icsText(moment.summary));
        out += icsFoldedLine("DESCRIPTION:" + icsText(moment.description));
        out += "TRANSP:TRANSPARENT\r\n";
        out += "END:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

}  // namespace crepusk
