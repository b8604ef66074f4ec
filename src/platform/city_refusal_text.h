// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a place cannot be written to a city file, worded for people: the core
// (cities/city_writer.h) gives the field and the reason, these give the
// sentence in the window's language.

#include <QString>

#include "cities/city_writer.h"

namespace crepusk {

// The sentence for a refused record, e.g. "Latitude degrees must be one or
// two digits." or "City name holds "ā" (U+0101), which a city file cannot
// store."; empty for a record that was composed.
QString cityRefusalText(const ComposeResult& result);

// The field to correct as a sentence names it, in lower case: "latitude
// degrees", "city name"; empty for CityField::None.
QString cityFieldText(CityField field);

}  // namespace crepusk
