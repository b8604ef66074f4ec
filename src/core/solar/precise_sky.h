// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/sky.h"

namespace crepusk {

// The precise method: the sun's apparent place from the solar theory of
// solar/solar_position.h, evaluated at the event itself. A crossing starts
// from the day's transit and moves to the hour angle at which the sun's
// centre stands at the altitude, with the sun's place worked out again at
// each step, until the moment settles (under a hundredth of a second);
// times are rounded to the nearest minute. The day's transit (solar noon)
// is found the same way. A day on which the sun's declination at transit
// keeps it above (below) the altitude all day has the sun up (down) all day.
const SkyMethod& preciseSky();

}  // namespace crepusk
