// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// crepusk-table's date search by direction (--find-azimuth, --toward): the
// matches in the chosen format.

#include <QString>
#include <string>

#include "cli/table_options.h"
#include "tables/day_table.h"

namespace crepusk {

struct AzimuthOutput {
    std::string text;  // what is written, an empty table when nothing matched
    QString usage;     // a usage error (--toward at the place itself), one line
    QString note;      // said on standard error when nothing matched
};

// The search of options (options.findAzimuth is set) at place.
AzimuthOutput azimuthOutput(const TableOptions& options, const TablePlace& place);

}  // namespace crepusk
