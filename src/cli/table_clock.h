// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --clock: the clock crepusk-table's text tables write times of day on.
// Without it, the 24-hour "HH:MM" the tables have always had; "classic" is
// the window's "6:28p", "locale" the locale's short time format ("18:28" in
// German, "6:28 PM" in American English), "24" the 24-hour "18:28". The
// machine formats and the answers for scripts keep their ISO times, so the
// option is refused with them.

#include <QCommandLineParser>
#include <QString>

#include "tables/text_clock.h"

namespace crepusk {

struct TableOptions;

// Reads --clock into options.clock, after the format and the action have
// been read. Returns a usage error, one sentence, or an empty text.
QString readClockChoice(const QCommandLineParser& parser, TableOptions& options);

// The text tables' clock for options.
TextClock textClockOf(const TableOptions& options);

}  // namespace crepusk
