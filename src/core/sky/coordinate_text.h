// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The engine's coordinate text composed from the three texts a place holds
// (direction, degrees, minutes), as every caller of the engine builds it.

#include <string>
#include <string_view>

namespace crepusk {

// negative (east or south) + degrees + "." + minutes, where a minutes text of
// one character means minutes and is zero-filled ("5" is 05). Texts are UTF-8
// and counted in characters; nothing else is checked or changed, so the
// engine decides what any text means: ("40", "45") gives "40.45",
// ("74", "5") gives "74.05", (negative, "", "") gives "-.".
std::string coordinateText(bool negative, std::string_view degrees, std::string_view minutes);

}  // namespace crepusk
