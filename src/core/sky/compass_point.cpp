// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/compass_point.h"

#include <array>
#include <cmath>

namespace crepusk {

std::string_view compassPoint(double azimuthDeg) {
    static constexpr std::array<std::string_view, 16> kPoints = {
        "N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
        "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    if (!std::isfinite(azimuthDeg)) return {};
    // Shifts by half a sector so that N covers 348.75 to 11.25. Azimuth 350 gives floor(361.25 /
    // 22.5) = 16, which the next step folds to 0, "N".
    const double sector = std::floor((azimuthDeg + 11.25) / 22.5);
    // A floor-based wrap, so negative sectors come out positive: -30 degrees gives sector -1, then
    // 15, "NNW".
    const double index = sector - 16 * std::floor(sector / 16);
    return kPoints[static_cast<std::size_t>(index) % 16];
}

}  // namespace crepusk
