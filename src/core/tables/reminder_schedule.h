// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When reminders are due: each reminder is an event of the day table at a
// place plus an offset (tables/next_event.h), every day. A program that
// sleeps until the earliest next moment of them all and wakes up asks which
// moments passed since it last looked; a moment it wakes for late (the
// machine was suspended, the clock was set forward) is still shown when it
// passed less than kLateShowSeconds ago, and skipped otherwise.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tables/day_columns.h"
#include "tables/day_table.h"
#include "tables/next_event.h"

namespace crepusk {

inline constexpr std::int64_t kLateShowSeconds = 10 * 60;

struct ReminderTiming {
    const TablePlace* place = nullptr;  // must outlive the calls
    const DayColumn* event = nullptr;   // an event column (findEventColumn)
    int offsetMinutes = 0;
    bool enabled = true;
};

struct PassedReminder {
    std::size_t index = 0;         // in the reminders given
    NextEvent moment;              // the moment that passed (the latest one, when several)
    std::int64_t lateSeconds = 0;  // how long before now it passed
    bool show = false;             // less than kLateShowSeconds late
};

// The enabled reminders whose moment fell in (sinceUtcSeconds, nowUtcSeconds]:
// for each, the latest such moment, in the order of the reminders. Days on
// which the event does not happen are passed over.
std::vector<PassedReminder> passedReminders(const std::vector<ReminderTiming>& reminders,
                                            std::int64_t sinceUtcSeconds,
                                            std::int64_t nowUtcSeconds);

// The next moment of one reminder strictly after nowUtcSeconds, or nothing
// (disabled, or no such event within kNextEventSearchDays).
std::optional<NextEvent> nextReminderMoment(const ReminderTiming& reminder,
                                            std::int64_t nowUtcSeconds);

// The earliest next moment among the enabled reminders, or nothing.
std::optional<std::int64_t> earliestReminderMoment(const std::vector<ReminderTiming>& reminders,
                                                   std::int64_t nowUtcSeconds);

}  // namespace crepusk
