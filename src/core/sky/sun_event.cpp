// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/sun_event.h"

namespace crepusk {

std::string sunEventText(const SunEvent& event) {
    // Only a Time event has a meaningful minute. Every other kind, NotThisDay included, shows
    // "none".
    return event.kind == EventKind::Time ? twelveHourClockText(event.minuteOfDay)
                                         : std::string("none");
}

std::string_view sunStateSentence(EventKind kind) {
    switch (kind) {
        case EventKind::SunUpAllDay:
            return "The sun is up all day";
        case EventKind::SunDownAllDay:
            return "The sun is down all day";
        // Listing every enumerator with no default lets a compiler warn when a new kind is left
        // unhandled.
        case EventKind::Time:
        case EventKind::Undefined:
        case EventKind::NotThisDay:
            break;
    }
    return {};
}

std::string formatMinuteOfDay(int minuteOfDay) {
    // Wraps first, since twelveHourClockText expects 0..1439: -10 becomes 1430, which becomes
    // "11:50p".
    return twelveHourClockText(minuteOfDayOf(minuteOfDay));
}

}  // namespace crepusk
