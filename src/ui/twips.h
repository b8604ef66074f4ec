// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Window layouts are given in twips; the screen shows 15 twips a pixel (Qt
// scales pixels further on high-density screens).

#include <QRect>

namespace crepusk {

constexpr int twipsToPixels(int twips) {
    return (twips + 7) / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

}  // namespace crepusk
