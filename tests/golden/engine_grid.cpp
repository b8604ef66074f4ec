// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the window's two texts for a grid of places, zones, daylight-saving
// states and days, one line each, for tests/golden/outputs.py to compare
// with its recording.

#include <cstdint>
#include <cstdio>
#include <string>

#include "solar/civil_date.h"
#include "solar/engine.h"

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
                for (std::int16_t flag : {std::int16_t{0}, std::int16_t{-1}}) {
                    const RiseSetTexts texts = RiseSetTimes(longitude, latitude, zone, flag, date);
                    std::printf("%s %s %g %d %d %s %s\n", longitude.c_str(), latitude.c_str(), zone,
                                n, flag, texts.sunrise.c_str(), texts.sunset.c_str());
                }
            }
        }
    }
    return 0;
}
