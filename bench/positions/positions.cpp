// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of the sun and the moon for bench/position_accuracy.py. Reads
// lines "LAT LON JD" (degrees north and east, the moment as a Julian Day in
// Universal Time) from standard input and writes for each "SUN_ALT
// SUN_ALT_GEOMETRIC SUN_AZ MOON_ALT MOON_ALT_GEOMETRIC MOON_AZ" in degrees
// (altitudes with and without standard refraction), as bodyPositionAt
// gives them.

#include <cstdio>
#include <iostream>

#include "tables/body_position.h"

int main() {
    double lat = 0, lon = 0, jd = 0;
    while (std::cin >> lat >> lon >> jd) {
        const crepusk::GeoPoint point{lat, lon};
        const crepusk::BodyPosition sun = crepusk::bodyPositionAt(crepusk::Body::Sun, jd, point);
        const crepusk::BodyPosition moon = crepusk::bodyPositionAt(crepusk::Body::Moon, jd, point);
        std::printf("%.6f %.6f %.6f %.6f %.6f %.6f\n", sun.altitude, sun.geometricAltitude,
                    sun.azimuth, moon.altitude, moon.geometricAltitude, moon.azimuth);
    }
    return 0;
}
