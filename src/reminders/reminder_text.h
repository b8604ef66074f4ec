// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The translation context of what crepusk-reminders says to a person: its
// messages, --help, --list in text and the notifications. The reminder file,
// --list --format json and event names are not translated.
// ReminderText::tr() translates through the application's translators, so a
// QCoreApplication must exist; before one does, it gives the English text.

#include <QCoreApplication>

namespace crepusk {

class ReminderText final {
    Q_DECLARE_TR_FUNCTIONS(ReminderText)
};

}  // namespace crepusk
