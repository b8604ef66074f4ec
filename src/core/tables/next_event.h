// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The next moment at which a day's event, shifted by an offset, happens at
// a place: for scripts that wait for sunset less half an hour. The events
// are the event columns of the day table (tables/day_columns.h), by their
// names ("sunrise", "civil_dusk", "solar_noon", "golden_evening_start"), so a
// new event column is a new event here.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tables/day_columns.h"
#include "tables/day_table.h"

namespace crepusk {

// The event column named name, or nullptr for a name that is no event.
const DayColumn* findEventColumn(std::string_view name);

// The names of every event, in table order.
std::vector<std::string_view> eventNames();

struct NextEvent {
    CivilDate day;             // the date of the row the event belongs to
    std::int64_t utcSeconds;   // the event plus the offset, seconds since 1970 UTC
    int utcOffsetMinutes = 0;  // the place's clock at that moment (utcOffsetAt)
};

// How many days after now's the search looks before it gives up.
inline constexpr int kNextEventSearchDays = 370;

// The first moment strictly after nowUtcSeconds at which event plus
// offsetMinutes (any sign; +-12 hours and more cross midnight) happens, over
// the place's rows from two days before now's UTC date on. Days on which the
// event has no time (polar day or night) are skipped. Nothing when it has
// none within kNextEventSearchDays. event must be an event column.
std::optional<NextEvent> nextEvent(const TablePlace& place, const DayColumn& event,
                                   int offsetMinutes, std::int64_t nowUtcSeconds,
                                   bool standardTime = false);

}  // namespace crepusk
