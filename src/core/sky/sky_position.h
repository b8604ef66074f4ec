// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a body stands in a place's sky at a moment: the sun's, and the moon's
// in the same form.

namespace crepusk {

struct SunPosition {
    double altitude = 0;   // degrees above the horizon (negative below)
    double azimuth = 0;    // degrees from true north through east, 0 <= azimuth < 360
    double hourAngle = 0;  // degrees west of the meridian, -180 < hourAngle <= 180
};

}  // namespace crepusk
