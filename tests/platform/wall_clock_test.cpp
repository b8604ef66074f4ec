// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for a moment of the wall clock: the system's clock wakes on time,
// and a clock that is set meanwhile (a fake one) neither makes the wait
// oversleep nor end early.

#include "platform/wall_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace crepusk {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

TEST(WallClock, SystemClockWakesWithinASecondOfTheDeadline) {
    SystemWallClock clock;
    const auto started = std::chrono::steady_clock::now();
    const std::int64_t deadline = clock.nowNanoseconds() + 3 * kSecond / 2;
    const WaitResult result = waitUntil(clock, deadline);
    const auto slept = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(result.reached);
    EXPECT_GE(clock.nowNanoseconds(), deadline);
    EXPECT_GE(result.lateNanoseconds, 0);
    EXPECT_LT(result.lateNanoseconds, kSecond);
    // Not before it either (the steady clock allows for a clock set by NTP).
    EXPECT_GT(slept, std::chrono::milliseconds(1400));
}

TEST(WallClock, ADeadlineAlreadyPastReturnsAtOnce) {
    SystemWallClock clock;
    const std::int64_t deadline = clock.nowNanoseconds() - 5 * kSecond;
    const WaitResult result = waitUntil(clock, deadline);
    ASSERT_TRUE(result.reached);
    EXPECT_GE(result.lateNanoseconds, 5 * kSecond);
    EXPECT_LT(result.lateNanoseconds, 6 * kSecond);
}

// A clock that is set to each of setTo in turn, one per sleep, before a
// sleep reaches its deadline; a sleep without a setting left moves the clock
// to the deadline.
class FakeClock final : public WallClock {
public:
    FakeClock(std::int64_t now, std::vector<std::int64_t> setTo)
        : m_now(now), m_setTo(std::move(setTo)) {}
    std::int64_t nowNanoseconds() const override { return m_now; }
    SleepEnd sleepUntil(std::int64_t deadline) override {
        ++sleeps;
        if (m_next < m_setTo.size()) {
            m_now = m_setTo[m_next++];
            return SleepEnd::ClockSet;
        }
        if (m_now < deadline) m_now = deadline;
        return SleepEnd::Reached;
    }
    int sleeps = 0;

private:
    std::int64_t m_now;
    std::vector<std::int64_t> m_setTo;
    std::size_t m_next = 0;
};

TEST(WallClock, AClockSetMeanwhileNeitherOversleepsNorWakesEarly) {
    const std::int64_t start = 1'774'800'000 * kSecond;
    const std::int64_t deadline = start + 600 * kSecond;
    const struct {
        const char* name;
        std::vector<std::int64_t> setTo;
        std::int64_t wakes;  // the clock's reading when the wait ends
        int sleeps;
    } cases[] = {
        {"no change", {}, deadline, 1},
        {"set forward past the deadline (a resume)",
         {deadline + 3600 * kSecond},
         deadline + 3600 * kSecond,
         1},
        {"set forward short of it", {deadline - kSecond}, deadline, 2},
        {"set back an hour", {start - 3600 * kSecond}, deadline, 2},
        {"set back, then past it",
         {start - 60 * kSecond, deadline + 2 * kSecond},
         deadline + 2 * kSecond,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock(start, c.setTo);
        const WaitResult result = waitUntil(clock, deadline);
        ASSERT_TRUE(result.reached);
        EXPECT_EQ(clock.nowNanoseconds(), c.wakes);
        EXPECT_EQ(result.lateNanoseconds, c.wakes - deadline);
        EXPECT_EQ(clock.sleeps, c.sleeps);
        EXPECT_EQ(result.clockSets, static_cast<int>(c.setTo.size()));
    }
}

}  // namespace
}  // namespace crepusk
