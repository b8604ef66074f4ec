// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace crepusk {

// The point of the sixteen-point compass nearest an azimuth in degrees, as
// the window's language writes it: "ESE" in English, "OSO" in German. ""
// for an angle that is not a number.
QString compassPointText(double azimuthDeg);

}  // namespace crepusk
