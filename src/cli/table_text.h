// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The translation context of what crepusk-table says to a person: its
// errors and warnings on standard error, and --help. What it writes on
// standard output (tables, listings, answers for scripts) is not translated.
// TableText::tr() translates through the application's translators, so a
// QCoreApplication must exist; before one does, it gives the English text.

#include <QCoreApplication>

namespace crepusk {

class TableText final {
    Q_DECLARE_TR_FUNCTIONS(TableText)
};

}  // namespace crepusk
