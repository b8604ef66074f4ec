// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the window writes a time of day: every time it shows goes through
// clockText(), in the clock the user chose under View > Clock.

#include <QString>
#include <functional>
#include <optional>

#include "sky/sun_event.h"

namespace crepusk {

enum class ClockStyle {
    Classic,     // "6:28p", "12:05a": the 12-hour clock with a letter
    Locale,      // the locale's short time format: "18:28" in German, "6:28 PM" in American
    TwentyFour,  // "18:28", "00:05"
};

// The time minuteOfDay (any int, wrapped into one day) in style; Locale
// follows QLocale() as it is when called.
QString clockText(int minuteOfDay, ClockStyle style);

// An event's time in style, or "none" (in the window's language) when it has
// no time.
QString eventClockText(const SunEvent& event, ClockStyle style);

// How the day and year pictures write a time of day in style: nothing (their
// own 24-hour "15:00") for Classic and TwentyFour, the locale's short format
// for Locale.
std::function<QString(int minuteOfDay)> pictureClock(ClockStyle style);

// The name of a style in the settings file and on the command line:
// "classic", "locale", "24"; and back (nothing for any other text).
QString clockStyleName(ClockStyle style);
std::optional<ClockStyle> clockStyleNamed(const QString& name);

// The clock a window starts with: Classic when it speaks English (language
// is the loaded translation's language, empty for none), the locale's
// otherwise.
ClockStyle defaultClockStyle(const QString& language);

}  // namespace crepusk
