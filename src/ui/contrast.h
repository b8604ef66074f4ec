// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text contrast as the Web Content Accessibility Guidelines measure it: the
// relative luminance of an sRGB colour and the ratio of two (1 to 21; 4.5 is
// the least for normal text).

#include <QColor>
#include <initializer_list>

namespace crepusk {

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// The first of candidates that reaches 4.5:1 against background; the one
// with the most contrast when none does.
QColor readableOn(const QColor& background, std::initializer_list<QColor> candidates);

}  // namespace crepusk
