// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/reminder_schedule.h"

#include <algorithm>

#include "tables/moment.h"

namespace crepusk {

namespace {

// A wake after a long sleep looks back no further than this for a reminder's
// latest moment: an earlier one would be skipped anyway, and a daily event
// has a later one.
constexpr std::int64_t kLookBackSeconds = 3 * kSecondsPerDay;

}  // namespace

std::optional<NextEvent> nextReminderMoment(const ReminderTiming& reminder,
                                            std::int64_t nowUtcSeconds) {
    if (!reminder.enabled || !reminder.place || !reminder.event) return std::nullopt;
    return nextEvent(*reminder.place, *reminder.event, reminder.offsetMinutes, nowUtcSeconds);
}

std::vector<PassedReminder> passedReminders(const std::vector<ReminderTiming>& reminders,
                                            std::int64_t sinceUtcSeconds,
                                            std::int64_t nowUtcSeconds) {
    std::vector<PassedReminder> passed;
    const std::int64_t from = std::max(sinceUtcSeconds, nowUtcSeconds - kLookBackSeconds);
    for (std::size_t i = 0; i < reminders.size(); ++i) {
        std::optional<NextEvent> moment = nextReminderMoment(reminders[i], from);
        if (!moment || moment->utcSeconds > nowUtcSeconds) continue;
        // The latest of the moments that passed.
        for (;;) {
            const std::optional<NextEvent> later =
                nextReminderMoment(reminders[i], moment->utcSeconds);
            if (!later || later->utcSeconds > nowUtcSeconds) break;
            moment = later;
        }
        const std::int64_t late = nowUtcSeconds - moment->utcSeconds;
        passed.push_back({i, *moment, late, late < kLateShowSeconds});
    }
    return passed;
}

std::optional<std::int64_t> earliestReminderMoment(const std::vector<ReminderTiming>& reminders,
                                                   std::int64_t nowUtcSeconds) {
    std::optional<std::int64_t> earliest;
    for (const ReminderTiming& reminder : reminders) {
        const std::optional<NextEvent> moment = nextReminderMoment(reminder, nowUtcSeconds);
        if (moment && (!earliest || moment->utcSeconds < *earliest)) earliest = moment->utcSeconds;
    }
    return earliest;
}

}  // namespace crepusk
