// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the sun stands at a moment, in five bands of the day table's
// altitudes (sky/sky.h):
//   day           from sunrise until sunset (above -0°50′)
//   civil         between the horizon and 6° below it (civil twilight)
//   nautical      between 6° and 12° below
//   astronomical  between 12° and 18° below
//   night         more than 18° below
// A band starts at the minute of its crossing: at the minute of sunset the
// sun is in "civil", at the minute of sunrise in "day". The crossings are
// the table's, to the minute, so the state follows the table exactly.

#include <cstdint>
#include <optional>
#include <string_view>

#include "tables/day_table.h"

namespace crepusk {

enum class SkyState { Day, Civil, Nautical, Astronomical, Night };

// "day", "civil", "nautical", "astronomical", "night".
std::string_view skyStateName(SkyState state);

// The state of that name, or nothing.
std::optional<SkyState> skyStateNamed(std::string_view name);

// The state at the moment. For each altitude the last crossing at or before
// the moment (over the rows of the three days before it and its own) says
// whether the sun is above; with none, the polar state of the moment's day
// does (the sun up or down all day).
SkyState skyStateAt(const TablePlace& place, std::int64_t utcSeconds, bool standardTime = false);

}  // namespace crepusk
