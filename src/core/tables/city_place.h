// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A city entry of a city file as a table's place, built as the window builds
// its engine inputs when the city is applied.

#include "cities/city_line.h"
#include "tables/day_table.h"

namespace crepusk {

// The fixed columns become the engine texts: "-" for "S" and "E" (exactly),
// degrees, ".", minutes (a minutes text of one character means minutes, "5"
// is 05). The zone is the first entry holding the city's code, or the
// table's first entry when none does. "Y" means DstMode::Auto, anything else
// DstMode::Off. The name is the display name in UTF-8.
TablePlace placeOfCity(const CityEntry& entry);

}  // namespace crepusk
