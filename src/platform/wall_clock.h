// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waiting for a moment of the wall clock (UTC, CLOCK_REALTIME), as a script
// waits for sunset: the wait ends when the wall clock reaches the deadline,
// not after a span of time, so a suspend or a clock that is set does not
// make it oversleep. The clock is an interface so that a test can set it.

#include <cstdint>

namespace crepusk {

// What one sleep on a clock ended by.
enum class SleepEnd {
    Reached,   // the clock reached the deadline (or had passed it)
    ClockSet,  // the clock was set (a jump either way): ask again
    Failed,    // the clock cannot be waited on
};

class WallClock {
public:
    virtual ~WallClock() = default;
    // Nanoseconds since 1970-01-01T00:00Z.
    virtual std::int64_t nowNanoseconds() const = 0;
    // Sleeps until the clock reads deadlineNanoseconds or more, or until the
    // clock is set, whichever is first.
    virtual SleepEnd sleepUntil(std::int64_t deadlineNanoseconds) = 0;
};

// The system's clock: a Linux timerfd on CLOCK_REALTIME armed with the
// absolute deadline and TFD_TIMER_CANCEL_ON_SET. Signals do not end a sleep
// (a signal whose default is to end the process still does).
class SystemWallClock final : public WallClock {
public:
    std::int64_t nowNanoseconds() const override;
    SleepEnd sleepUntil(std::int64_t deadlineNanoseconds) override;
};

// The system clock's alarm for an event loop: a timerfd on CLOCK_REALTIME
// armed with an absolute deadline and TFD_TIMER_CANCEL_ON_SET, the same
// descriptor SystemWallClock sleeps on. The loop watches fd() and, when it is
// readable, asks collect() how the wait ended; a loop that must do other
// work meanwhile (a file that changes, a bus) waits this way.
class WallClockAlarm final {
public:
    explicit WallClockAlarm(std::int64_t deadlineNanoseconds);
    ~WallClockAlarm();
    WallClockAlarm(const WallClockAlarm&) = delete;
    WallClockAlarm& operator=(const WallClockAlarm&) = delete;
    // The descriptor to watch for reading; -1 when the alarm could not be set
    // (armed() is false).
    int fd() const { return m_fd; }
    bool armed() const { return m_armed; }
    // Blocks until the deadline or a clock setting (at once when fd() is
    // readable already).
    SleepEnd collect();

private:
    int m_fd = -1;
    bool m_armed = false;
};

struct WaitResult {
    bool reached = false;              // false: the clock could not be waited on
    std::int64_t lateNanoseconds = 0;  // how far past the deadline the wait ended
    int clockSets = 0;                 // how often the clock was set meanwhile
};

// Sleeps on clock until it reads deadlineNanoseconds, sleeping again each
// time the clock is set. A deadline already past returns at once.
WaitResult waitUntil(WallClock& clock, std::int64_t deadlineNanoseconds);

}  // namespace crepusk
