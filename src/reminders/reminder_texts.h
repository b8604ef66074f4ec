// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a reminder says: the notification's summary ("Sunset in 30 minutes")
// and body (the place and the event's time), and the lines of --list.

#include <QString>
#include <cstdint>

#include "platform/reminder_file.h"
#include "tables/next_event.h"

namespace crepusk {

// The event as a person names it: "Sunset", "Civil dusk", "Evening golden hour".
QString eventTitle(const QString& event);

// The event as it reads inside a sentence: "sunset", "civil dusk", "evening
// golden hour" (in English lower case; other languages as their grammar has it).
QString eventPhrase(const QString& event);

// "Sunset in 30 minutes", "Sunrise in 1 hour 15 minutes", "Sunset now",
// "Solar noon 10 minutes ago".
QString reminderSummary(const QString& event, int offsetMinutes);

// "Denver, CO: sunset at 16:55 (2026-12-17T16:55-07:00)", and the user's
// message on a line of its own.
QString reminderBody(const StoredReminder& reminder, const NextEvent& moment);

// "2026-12-17T16:25-07:00": a moment on the place's clock, as
// crepusk-table --next prints it.
QString localMomentText(const NextEvent& moment);

}  // namespace crepusk
