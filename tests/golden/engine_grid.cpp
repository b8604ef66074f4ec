// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the window's two texts for a grid of places, zones, daylight-saving
// states and days, one line each, for tests/golden/outputs.py to compare
// with its recording. The texts are asked of the sky interface, as the
// window's driver asks them.

#include <cstdio>
#include <string>

#include "civil/civil_date.h"
#include "solar/almanac_sky.h"

int main() {
    using namespace crepusk;
    const double zones[] = {-12, -8, -5, -3.3, 0, 0.44, 1, 5.45, 9.3, 14};
    for (int lon = -180; lon <= 180; lon += 7) {
        for (int lat = -89; lat <= 89; lat += 4) {
            // Minutes vary with the grid so that odd minutes are covered.
            const std::string longitude =
                std::to_string(lon) + "." + std::to_string(10 + (lon + 180) % 50);
            const std::string latitude =
                std::to_string(lat) + "." + std::to_string(10 + (lat + 90) % 50);
            const double zone = zones[static_cast<unsigned>(lon + lat + 269) % 10];
            for (int n = 1; n <= 366; n += 5) {
                const CivilDate date = dateOfDayOfYear(2024, n);
                for (bool dst : {false, true}) {
                    const Crossings times = almanacSky()
                                                .day(SkyPlace{longitude, latitude, zone, dst}, date)
                                                ->crossings(kSunriseAltitude);
                    std::printf("%s %s %g %d %d %s %s\n", longitude.c_str(), latitude.c_str(), zone,
                                n, dst ? -1 : 0, sunEventText(times.rising).c_str(),
                                sunEventText(times.setting).c_str());
                }
            }
        }
    }
    return 0;
}
