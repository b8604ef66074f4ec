// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/refraction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crepusk {

double standardRefraction(double geometricDeg) {
    constexpr double kDegree = std::numbers::pi / 180;
    if (std::isnan(geometricDeg)) return 0;
    const double h = std::clamp(geometricDeg, -90.0, 90.0);
    if (h < -0.575) {
        if (h <= -90) return 0;
        return std::max(0.0, -20.774 / std::tan(h * kDegree) / 3600);
    }
    // Meeus 16.4, in arc minutes; + 0.0019279 brings it to 0 at h = 90.
    const double minutes = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * kDegree) + 0.0019279;
    return std::max(0.0, minutes / 60);
}

}  // namespace crepusk
