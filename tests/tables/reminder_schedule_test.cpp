// SPDX-License-Identifier: GPL-3.0-or-later
// Which reminders a wake finds due: a moment reached on time is shown once;
// a clock set forward (or a resume) past a moment shows it when less than
// ten minutes late and skips it otherwise; polar days pass without one; the
// next moment is the earliest of the enabled reminders.

#include "tables/reminder_schedule.h"

#include <gtest/gtest.h>

#include <string>

#include "civil/zone_table.h"
#include "tables/moment.h"
#include "tables/table_text.h"

namespace crepusk {
namespace {

TablePlace place(std::string name, std::string longitude, std::string latitude,
                 std::string_view code) {
    const std::string entry(zoneEntries()[static_cast<std::size_t>(zoneNumberOfCode(code) - 1)]);
    return {std::move(name), std::move(longitude), std::move(latitude),
            entry,           DstMode::Auto,        nullptr};
}

const TablePlace kDenver = place("Denver, CO", "104.59", "39.44", "MST");
const TablePlace kLongyearbyen = place("Longyearbyen", "-15.38", "78.13", "WUT");

ReminderTiming timing(const TablePlace& where, const char* event, int offset, bool enabled = true) {
    return {&where, findEventColumn(event), offset, enabled};
}

// Sunset less half an hour at Denver on 2026-12-17, from the day table.
std::int64_t denverReminder() {
    const DayRow row = dayRow(kDenver, {2026, 12, 17});
    return eventUtcSeconds(row, row.sunset) - 30 * 60;
}

TEST(ReminderSchedule, AWakeFindsTheMomentsThatPassedAndShowsThemUnderTenMinutesLate) {
    const std::int64_t at = denverReminder();
    const std::vector<ReminderTiming> reminders{timing(kDenver, "sunset", -30)};
    const std::int64_t asleep = at - 3600;  // when the program last looked
    const struct {
        const char* name;
        std::int64_t wake;
        bool due, shown;
    } cases[] = {
        {"a second early: nothing yet", at - 1, false, false},
        {"on time", at, true, true},
        {"clock set forward 9 min 59 s past it", at + 599, true, true},
        {"clock set forward 10 min past it", at + 600, true, false},
        {"resumed three hours later", at + 3 * 3600, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PassedReminder> passed = passedReminders(reminders, asleep, c.wake);
        ASSERT_EQ(passed.size(), c.due ? 1u : 0u);
        if (!c.due) continue;
        EXPECT_EQ(passed[0].index, 0u);
        EXPECT_EQ(passed[0].moment.utcSeconds, at);
        EXPECT_EQ(passed[0].moment.utcOffsetMinutes, -7 * 60);
        EXPECT_EQ(passed[0].lateSeconds, c.wake - at);
        EXPECT_EQ(passed[0].show, c.shown);
    }
    // Looked at once, a moment is not due again on the next wake.
    EXPECT_TRUE(passedReminders(reminders, at, at + 60).empty());
}

TEST(ReminderSchedule, AfterDaysAsleepOnlyTheLatestMomentIsReported) {
    const std::int64_t at = denverReminder();
    const std::vector<ReminderTiming> reminders{timing(kDenver, "sunset", -30)};
    const DayRow fifth = dayRow(kDenver, {2026, 12, 22});
    const std::int64_t fifthAt = eventUtcSeconds(fifth, fifth.sunset) - 30 * 60;
    const std::vector<PassedReminder> passed = passedReminders(reminders, at - 60, fifthAt + 60);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_EQ(isoDate(passed[0].moment.day), "2026-12-22");
    EXPECT_EQ(passed[0].moment.utcSeconds, fifthAt);
    EXPECT_TRUE(passed[0].show);
}

TEST(ReminderSchedule, TheNextMomentIsTheEarliestEnabledOneAndPolarDaysHaveNone) {
    const std::int64_t at = denverReminder();
    const std::vector<ReminderTiming> reminders{
        timing(kDenver, "sunset", -30), timing(kDenver, "sunset", -60, false),  // earlier, but off
        timing(kDenver, "sunrise", 0),
        timing(kLongyearbyen, "sunset", 0),  // the midnight sun: no sunset from April to August
    };
    EXPECT_EQ(earliestReminderMoment(reminders, at - 600), at);
    // After it, the next is tomorrow's sunrise.
    const DayRow tomorrow = dayRow(kDenver, {2026, 12, 18});
    EXPECT_EQ(earliestReminderMoment(reminders, at), eventUtcSeconds(tomorrow, tomorrow.sunrise));
    EXPECT_FALSE(earliestReminderMoment({reminders[1]}, at).has_value());
    // The first sunset after midsummer is in August, after the polar day.
    const std::int64_t midsummer = daysSinceEpoch({2026, 6, 21}) * kSecondsPerDay;
    const std::optional<NextEvent> firstSunset = nextReminderMoment(reminders[3], midsummer);
    ASSERT_TRUE(firstSunset.has_value());
    EXPECT_EQ(firstSunset->day.month, 8);
    const DayRow before =
        dayRow(kLongyearbyen, dateOfDaysSinceEpoch(epochDayOf(firstSunset->utcSeconds) - 1));
    EXPECT_NE(before.sunset.kind, EventKind::Time);
    EXPECT_TRUE(
        passedReminders({reminders[3]}, midsummer, midsummer + 30 * kSecondsPerDay).empty());
}

}  // namespace
}  // namespace crepusk
