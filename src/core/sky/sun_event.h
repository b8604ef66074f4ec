// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One event of a day (the sun, or another body, crossing an altitude) and the
// texts the program shows for it. Every method behind the sky interface
// (sky/sky.h) gives its events in this form.

#include <string>
#include <string_view>

namespace crepusk {

// What a day holds for one event.
enum class EventKind {
    Time,           // the body crosses the altitude: minuteOfDay holds the clock time
    SunUpAllDay,    // it stays above the altitude all day
    SunDownAllDay,  // it stays below the altitude all day
    Undefined,      // a non-finite input leaves the time undefined
    NotThisDay,     // it crosses on other days, not on this one (the moon's, about once a month)
};

struct SunEvent {
    EventKind kind = EventKind::Undefined;
    // Local clock time in minutes after midnight, 0..1439, rounded as the
    // texts are: formatMinuteOfDay(minuteOfDay) is the event's text. 0 unless
    // kind is Time.
    int minuteOfDay = 0;
    friend bool operator==(const SunEvent&, const SunEvent&) = default;
};

// A clock minute counted from some midnight, as the minute of its own day:
// 1445 gives 5, -10 gives 1430.
constexpr int minuteOfDayOf(long minute) {
    constexpr long kDay = 24 * 60;
    const long inDay = minute % kDay;
    return static_cast<int>(inDay < 0 ? inDay + kDay : inDay);
}

// "h:mma/p" for a minute of the day in 0..1439, written straight from the
// hour and the minute.
inline std::string twelveHourClockText(int minuteOfDay) {
    const int hour24 = minuteOfDay / 60;
    const int minute = minuteOfDay % 60;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    // The characters go straight into the string's own buffer, sized with a
    // constant length that the compiler fills inline.
    std::string text = hour12 >= 10 ? std::string(6, '1') : std::string(5, '0');
    char* out = text.data() + (hour12 >= 10 ? 1 : 0);
    out[0] = static_cast<char>('0' + hour12 % 10);
    out[1] = ':';
    out[2] = static_cast<char>('0' + minute / 10);
    out[3] = static_cast<char>('0' + minute % 10);
    out[4] = hour24 < 12 ? 'a' : 'p';
    return text;
}

// Formats minutes after midnight on the 12-hour clock, "h:mma/p", as
// formatPackedTime does ("12:05a" for 5, "5:47p" for 1067). Any int is
// accepted and wrapped into one day.
std::string formatMinuteOfDay(int minuteOfDay);

// The window's text of an event: its 12-hour clock time, or "none" when it
// has no time.
std::string sunEventText(const SunEvent& event);

// What a reader is told about a day that has no such event because the sun
// stays up or down: "The sun is up all day", "The sun is down all day"; empty
// for a time and for an undefined event.
std::string_view sunStateSentence(EventKind kind);

}  // namespace crepusk
