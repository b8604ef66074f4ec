// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace crepusk {

// Delta T, the difference Terrestrial Time minus Universal Time, in seconds,
// at a moment given as a decimal year (2026.5 is the middle of 2026). The
// polynomials of Espenak and Meeus (NASA's Five Millennium Canon of Solar
// Eclipses, 2006), fitted to the observed values from 1600 on and
// extrapolated after 2005; before -500 and after 2150 the long-term parabola
// of Morrison and Stephenson, -20 + 32 u^2 with u the centuries since 1820.
// About 69 s in 2026; the past century is good to a second or so, a future
// value is a forecast.
double deltaTSeconds(double decimalYear);

}  // namespace crepusk
