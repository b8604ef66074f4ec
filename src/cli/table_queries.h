// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The answers crepusk-table gives scripts: the next moment of an event
// (--next, --wait), whether the sun is in a state (--is) and which state it
// is in (--state). Computed from the day table; nothing here waits or writes.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/table_options.h"
#include "tables/day_table.h"

namespace crepusk {

struct QueryAnswer {
    int status = 0;    // the exit status: 0, or 1 for "no" and for no such event
    std::string text;  // what goes to the output (may be empty)
    QString error;     // a line for standard error when status is 1 for a failure
    std::optional<std::int64_t> deadline;  // --wait: when to wake, seconds since 1970 UTC
};

// The answer to options.action (not Table) at place, at the moment now
// (seconds since 1970 UTC; --now has already been applied by the caller).
QueryAnswer answerQuery(const TableOptions& options, const TablePlace& place,
                        std::int64_t nowUtcSeconds);

}  // namespace crepusk
