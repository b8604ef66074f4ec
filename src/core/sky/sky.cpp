// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/sky.h"

#include <cmath>

namespace crepusk {

double horizonDip(double heightMetres) {
    // The negated test also sends NaN to 0. For example, 100 m gives 1.76 * 10 / 60, about 0.29
    // degree.
    if (!(heightMetres > 0)) return 0;
    return 1.76 / 60 * std::sqrt(heightMetres);
}

}  // namespace crepusk
