// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace crepusk {

// The point of the sixteen-point compass nearest an azimuth in degrees from
// true north through east: "N", "NNE", "NE", ... "NNW". Each point holds
// 22.5 degrees centred on its direction (N is 348.75 up to 11.25); any
// finite angle is brought into a turn first; an angle that is not a number
// gives "".
std::string_view compassPoint(double azimuthDeg);

}  // namespace crepusk
