// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The clock a table's or a chart's times are on, worded for people.

#include <QString>

#include "tables/table_text.h"

namespace crepusk {

// basis in the window's language; in English exactly as clockBasisText
// (tables/table_text.h) writes it: "Eastern Standard Time (UTC-05:00)",
// "Eastern Time (UTC-05:00), daylight saving as in the United States".
QString clockBasisWords(const ClockBasis& basis);

}  // namespace crepusk
