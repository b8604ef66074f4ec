// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The engine's benchmark workload: every place of the shipped catalogue
// (data/CITIES.TXT) on every fifth day of 2026 (1 January, 6 January, ...
// 27 December: 73 days), with the inputs the calculation driver would build.
// bench/compare_suntime.py reads the same file and days.

#include <cstdint>
#include <string>
#include <vector>

#include "civil/civil_date.h"

namespace crepusk::bench {

struct EngineInput {
    std::string longitude;  // "[-]D.MM", as the driver builds it
    std::string latitude;
    double zoneOffset = 0;     // packed hours.minutes of the city's zone
    std::int16_t dstFlag = 0;  // -1 for a city on the US rule inside its window
    CivilDate date;
};

// Aborts with a message when the catalogue cannot be read.
const std::vector<EngineInput>& realPlaceInputs();

}  // namespace crepusk::bench
