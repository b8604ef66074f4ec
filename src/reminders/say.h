// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace crepusk {

// One line on standard error, "crepusk-reminders: ..."; control characters
// (a place's name, an argument) are shown as "?". The journal keeps it when
// the program runs as a service.
void say(QString line);

}  // namespace crepusk
