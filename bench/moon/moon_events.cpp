// SPDX-License-Identifier: GPL-3.0-or-later
// The moon's events for the places and days bench/moon_accuracy.py asks
// about, and how long they take. Reads lines "LAT LON OFFSET YEAR MONTH DAY"
// (degrees north and east, the clock's offset in minutes east of UTC) from
// standard input and writes, for each, "rise M ..." and "set M ..." in exact
// clock minutes of that day, the state ("time", "up" or "down") and the
// illuminated fraction at the day's local noon.
//
//     moon_events < days.txt           the events
//     moon_events --time [S] < days.txt   seconds for all the days'
//                                      moonrises and moonsets, repeated
//                                      until S seconds (default 1) passed
//     moon_events --phases 1900 2100   the principal phases of those years:
//                                      "PHASE JULIAN-DAY" (0 new moon, 1
//                                      first quarter, 2 full, 3 last), UT

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "moon/moon_phase.h"
#include "moon/moon_sky.h"

namespace {

struct Input {
    crepusk::SkyPlace place;
    crepusk::CivilDate date;
};

// Degrees as the place's text: [-]D.MM, north and west positive.
std::string packed(double degrees) {
    const double whole = std::fabs(degrees);
    int d = static_cast<int>(whole);
    int m = static_cast<int>(std::lround((whole - d) * 60));
    if (m == 60) d += 1, m = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%02d", degrees < 0 ? "-" : "", d, m);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const bool timing = argc > 1 && std::strcmp(argv[1], "--time") == 0;
    if (argc == 4 && std::strcmp(argv[1], "--phases") == 0) {
        const int first = std::atoi(argv[2]);
        const int last = std::atoi(argv[3]);
        for (const crepusk::PhaseInstant& p :
             crepusk::principalPhasesBetween(crepusk::julianDayAtMidnight({first, 1, 1}),
                                             crepusk::julianDayAtMidnight({last + 1, 1, 1}))) {
            std::printf("%d %.7f\n", static_cast<int>(p.phase), p.julianDay);
        }
        return 0;
    }
    std::vector<Input> inputs;
    double lat = 0, lon = 0;
    int offset = 0, year = 0, month = 0, day = 0;
    while (std::cin >> lat >> lon >> offset >> year >> month >> day) {
        crepusk::SkyPlace place{packed(-lon), packed(lat), 0, false};
        // The offset as packed hours.minutes of the zone.
        const int magnitude = offset < 0 ? -offset : offset;
        place.zoneOffset = (offset < 0 ? -1 : 1) * (magnitude / 60 + (magnitude % 60) / 100.0);
        inputs.push_back({place, {year, month, day}});
    }
    if (timing) {
        using Clock = std::chrono::steady_clock;
        const double least = argc > 2 ? std::atof(argv[2]) : 1.0;
        const auto start = Clock::now();
        long days = 0, events = 0;
        do {
            for (const Input& in : inputs) {
                const auto moonDay = crepusk::moonSky().moonDay(in.place, in.date);
                const crepusk::MoonCrossings c = moonDay->allCrossings(crepusk::kMoonriseAltitude);
                events += static_cast<long>(c.rising.size() + c.setting.size());
                ++days;
            }
        } while (std::chrono::duration<double>(Clock::now() - start).count() < least);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("%ld days %ld events %.6f seconds\n", days, events, seconds);
        return 0;
    }
    for (const Input& in : inputs) {
        const auto moonDay = crepusk::moonSky().moonDay(in.place, in.date);
        const crepusk::MoonCrossings c = moonDay->allCrossings(crepusk::kMoonriseAltitude);
        for (double m : c.rising) std::printf("rise %.3f ", m);
        for (double m : c.setting) std::printf("set %.3f ", m);
        const crepusk::DayClock clock{crepusk::julianDayAtMidnight(in.date),
                                      crepusk::utcOffsetMinutes(in.place)};
        std::printf("illum %.5f ", crepusk::illuminatedFraction(clock.julianDay(720)));
        std::printf("%s\n", c.state == crepusk::EventKind::SunUpAllDay     ? "up"
                            : c.state == crepusk::EventKind::SunDownAllDay ? "down"
                                                                           : "time");
    }
    return 0;
}
