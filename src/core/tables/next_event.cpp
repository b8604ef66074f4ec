// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/next_event.h"

#include <cstdlib>

#include "tables/moment.h"

namespace crepusk {

const DayColumn* findEventColumn(std::string_view name) {
    const DayColumn* column = findColumn(name);
    return column && (column->event || column->extra) ? column : nullptr;
}

std::vector<std::string_view> eventNames() {
    std::vector<std::string_view> names;
    for (const DayColumn& column : dayColumns()) {
        if (column.event || column.extra) names.push_back(column.name);
    }
    return names;
}

namespace {

// Whether the moment's UTC date and its date on the place's clock both lie in
// years 1..9999, the years a table, --now and an answer are written in.
bool inWrittenYears(const TablePlace& place, std::int64_t utcSeconds, bool standardTime) {
    const std::int64_t local =
        utcSeconds + std::int64_t{utcOffsetAt(place, utcSeconds, standardTime)} * 60;
    for (const std::int64_t seconds : {utcSeconds, local}) {
        const int year = dateOfDaysSinceEpoch(epochDayOf(seconds)).year;
        if (year < 1 || year > 9999) return false;
    }
    return true;
}

}  // namespace

std::optional<NextEvent> nextEvent(const TablePlace& place, const DayColumn& event,
                                   int offsetMinutes, std::int64_t nowUtcSeconds,
                                   bool standardTime) {
    if (!event.event && !event.extra) return std::nullopt;
    // Solar noon and the golden and blue hours are among a row's extras.
    TablePlace asked = place;
    if (event.extra) asked.extras = true;
    // An offset of d whole days reaches back to rows d days earlier.
    const int reach = 2 + std::abs(offsetMinutes) / (24 * 60);
    const std::int64_t nowDay = epochDayOf(nowUtcSeconds);
    const CivilDate first = dateOfDaysSinceEpoch(nowDay - reach);
    const CivilDate last = dateOfDaysSinceEpoch(nowDay + kNextEventSearchDays);

    std::optional<NextEvent> best;
    int rowsAfterHit = 0;
    for (const DayRow& row : dayTable(asked, first, last, standardTime)) {
        const RowEvent* found = columnEvent(event, row);
        if (!found) continue;
        const RowEvent& happening = *found;
        if (happening.kind == EventKind::Time) {
            const std::int64_t at =
                eventUtcSeconds(row, happening) + std::int64_t{offsetMinutes} * 60;
            if (at > nowUtcSeconds && (!best || at < best->utcSeconds) &&
                inWrittenYears(place, at, standardTime)) {
                best = NextEvent{row.date, at, 0};
            }
        }
        // Rows are in time order but for a day's shift; two more settle it.
        if (best && ++rowsAfterHit > 2) break;
    }
    if (best) best->utcOffsetMinutes = utcOffsetAt(place, best->utcSeconds, standardTime);
    return best;
}

}  // namespace crepusk
