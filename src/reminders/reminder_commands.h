// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --add, --list, --remove, --clear, --enable and --disable: each reads the
// reminders file, changes it and writes it whole, under a lock on its folder
// so that two at once both land. A file that cannot be read is not written
// over (no reminder is lost): the command says which line or key is wrong.

#include <QString>

#include "reminders/reminder_options.h"

namespace crepusk {

// Each writes its answer on standard output and its complaints on standard
// error, and returns the exit status.
int addReminder(const ReminderOptions& options, const QString& filePath);
int listReminders(const ReminderOptions& options, const QString& filePath);
int changeReminders(const ReminderOptions& options, const QString& filePath);

}  // namespace crepusk
