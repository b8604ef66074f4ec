// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// crepusk-table's positions: where the sun or the moon stands at one moment
// (--at) or through a day (--track), in the chosen format.

#include <string>

#include "cli/table_options.h"
#include "tables/day_table.h"

namespace crepusk {

// The text --at or --track writes for options (options.position is not None).
std::string positionOutput(const TableOptions& options, const TablePlace& place);

}  // namespace crepusk
