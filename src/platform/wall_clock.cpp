// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wall_clock.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace crepusk {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

// If timerfd_create fails, m_fd is -1 and m_armed stays false, so collect reports Failed.
WallClockAlarm::WallClockAlarm(std::int64_t deadlineNanoseconds)
    : m_fd(timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC)) {
    if (m_fd < 0) return;
    itimerspec setting{};
    // An absolute deadline of zero would disarm the timer; the epoch's first
    // nanosecond is as good.
    if (deadlineNanoseconds <= 0) deadlineNanoseconds = 1;
    // For example, 1'500'000'000 ns splits into tv_sec 1 and tv_nsec 500'000'000.
    setting.it_value.tv_sec = static_cast<time_t>(deadlineNanoseconds / kNanosecondsPerSecond);
    setting.it_value.tv_nsec = static_cast<long>(deadlineNanoseconds % kNanosecondsPerSecond);
    // With an absolute deadline, TFD_TIMER_CANCEL_ON_SET makes a pending read fail with ECANCELED
    // when the clock is set. The alarm counts as armed only if this call succeeded.
    m_armed =
        timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &setting, nullptr) == 0;
}

WallClockAlarm::~WallClockAlarm() {
    if (m_fd >= 0) close(m_fd);
}

SleepEnd WallClockAlarm::collect() {
    if (!m_armed) return SleepEnd::Failed;
    for (;;) {
        std::uint64_t expirations = 0;
        // A full eight-byte read means the deadline passed. A signal retries the read, and any
        // other outcome is Failed.
        const ssize_t got = read(m_fd, &expirations, sizeof expirations);
        if (got == static_cast<ssize_t>(sizeof expirations)) return SleepEnd::Reached;
        if (got < 0 && errno == ECANCELED) return SleepEnd::ClockSet;
        if (got < 0 && errno == EINTR) continue;
        return SleepEnd::Failed;
    }
}

std::int64_t SystemWallClock::nowNanoseconds() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * kNanosecondsPerSecond + now.tv_nsec;
}

SleepEnd SystemWallClock::sleepUntil(std::int64_t deadlineNanoseconds) {
    WallClockAlarm alarm(deadlineNanoseconds);
    return alarm.collect();
}

WaitResult waitUntil(WallClock& clock, std::int64_t deadlineNanoseconds) {
    WaitResult result;
    for (;;) {
        // A deadline already past skips the sleep. After ClockSet the loop compares again against
        // the newly set clock, and Failed returns with reached false.
        if (clock.nowNanoseconds() < deadlineNanoseconds) {
            const SleepEnd end = clock.sleepUntil(deadlineNanoseconds);
            if (end == SleepEnd::Failed) return result;
            if (end == SleepEnd::ClockSet) {
                ++result.clockSets;
                continue;
            }
        }
        const std::int64_t now = clock.nowNanoseconds();
        // The clock is read again after any wake, so a wake before the deadline sleeps the rest,
        // and lateNanoseconds is measured from the actual time of waking.
        if (now < deadlineNanoseconds) continue;  // woken early: sleep the rest
        result.reached = true;
        result.lateNanoseconds = now - deadlineNanoseconds;
        return result;
    }
}

}  // namespace crepusk
