// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of crepusk-reminders, parsed into a value. A reminder's
// event, offset and place are read by crepusk-table's own parser
// (cli/table_options.h), so they mean what they mean there.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "cli/table_options.h"

namespace crepusk {

enum class ReminderAction { Help, Version, Add, List, Remove, Clear, Enable, Disable, Run };

struct ReminderOptions {
    ReminderAction action = ReminderAction::Help;
    // --add: the event, offset and place as crepusk-table's --next takes them.
    TableOptions table;
    QString message;    // --message
    bool json = false;  // --list --format json
    int number = 0;     // --remove, --enable, --disable
    // --run --now: the moment the program's clock starts at, seconds since 1970 UTC.
    std::optional<std::int64_t> nowUtcSeconds;
};

struct ParsedReminderOptions {
    std::optional<ReminderOptions> options;
    QString error;  // one sentence
};

// Parses the arguments (without the program name); today is for the place
// options' default period, which a reminder does not use.
ParsedReminderOptions parseReminderOptions(const QStringList& arguments, CivilDate today);

// The events a reminder may be for: those of --next but the angle's, which
// need an angle a reminder does not keep.
bool isReminderEvent(const QString& name);
QStringList reminderEvents();

QString reminderHelpText();

}  // namespace crepusk
