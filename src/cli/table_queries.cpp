// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_queries.h"

#include "cli/table_text.h"
#include "tables/json_writer.h"
#include "tables/moment.h"
#include "tables/next_event.h"
#include "tables/sky_state.h"
#include "tables/table_text.h"

namespace crepusk {

namespace {

// Builds the one-line JSON answer to a next-event query. The "offset" field is the offset the
// caller asked for, while "time" is written at the offset the found event carries.
std::string nextEventJson(const std::string& event, int offsetMinutes, const NextEvent& next) {
    return "{\"event\": " + jsonString(event) + ", \"day\": " + jsonString(isoDate(next.day)) +
           ", \"offset\": " + jsonString(utcOffsetText(offsetMinutes)) +
           ", \"time\": " + jsonString(isoLocalText(next.utcSeconds, next.utcOffsetMinutes)) +
           ", \"utc\": " + jsonString(isoUtcText(next.utcSeconds)) + "}\n";
}

}  // namespace

QueryAnswer answerQuery(const TableOptions& options, const TablePlace& place,
                        std::int64_t nowUtcSeconds) {
    QueryAnswer answer;
    // Is and State need only the sun's state at this moment, not an event search. Is answers by
    // exit status alone; State answers by the state's name.
    if (options.action == TableAction::Is || options.action == TableAction::State) {
        const SkyState state = skyStateAt(place, nowUtcSeconds, options.standardTime);
        if (options.action == TableAction::Is) {
            // A state that does not match gives status 1 with no text and no error, so a script
            // reads a plain "no" rather than a failure.
            answer.status = state == options.isState ? 0 : 1;
        } else {
            answer.text = std::string(skyStateName(state)) + "\n";
        }
        return answer;
    }
    const std::string event = options.event.toStdString();
    // An event name that matches no column gives a null column. It then takes the same path as an
    // event not found within the search window.
    const DayColumn* column = findEventColumn(event);
    const std::optional<NextEvent> next = column ? nextEvent(place, *column, options.offsetMinutes,
                                                             nowUtcSeconds, options.standardTime)
                                                 : std::nullopt;
    // With no event, status 1 comes with an error line naming the event, the place, the search
    // span in days and the starting moment in UTC.
    if (!next) {
        answer.status = 1;
        answer.error = TableText::tr("no %1 at %2 within %3 days after %4")
                           .arg(options.event, QString::fromStdString(place.name),
                                QString::number(kNextEventSearchDays),
                                QString::fromStdString(isoUtcText(nowUtcSeconds)));
        return answer;
    }
    // Wait writes nothing and hands the event's UTC moment to the caller as the deadline.
    // Otherwise the event is printed as JSON, or as its local time alone.
    if (options.action == TableAction::Wait) {
        answer.deadline = next->utcSeconds;
    } else if (options.format == TableFormat::Json) {
        answer.text = nextEventJson(event, options.offsetMinutes, *next);
    } else {
        answer.text = isoLocalText(next->utcSeconds, next->utcOffsetMinutes) + "\n";
    }
    return answer;
}

}  // namespace crepusk
