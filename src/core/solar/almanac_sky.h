// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/sky.h"

namespace crepusk {

// The almanac method (solar/engine.h) behind the sky interface: the texts and
// minutes the window shows. Its solar noon is the mean one, 12:00 shifted by
// four minutes a degree of longitude west of the zone's clock.
const SkyMethod& almanacSky();

}  // namespace crepusk
