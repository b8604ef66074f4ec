// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Standard atmospheric refraction: how much higher a body is seen than it
// stands, for air at 1010 hPa and 10 degrees Celsius.

namespace crepusk {

// The refraction in degrees for a body whose true (geometric) altitude is
// geometricDeg. From -0.575 degree up: Saemundsson's formula, Meeus,
// Astronomical Algorithms (2nd ed., 1998), ch. 16, eq. 16.4,
// R = 1.02' / tan(h + 10.3 / (h + 5.11)), with Meeus's small constant that
// makes it 0 at the zenith. Below: the refraction falling away under the
// horizon as the NOAA solar calculator has it, R = -20.774" / tan(h), which
// meets Saemundsson's at -0.575 degree, so an altitude through the day
// runs on without a step. 0 for an altitude that is not a number; never
// negative.
double standardRefraction(double geometricDeg);

// The altitude a body at geometricDeg is seen at: geometricDeg plus the
// standard refraction.
inline double refractedAltitude(double geometricDeg) {
    return geometricDeg + standardRefraction(geometricDeg);
}

}  // namespace crepusk
