// SPDX-License-Identifier: GPL-3.0-or-later
// The equinoxes and solstices against an independent ephemeris: the
// expected moments are python3-ephem's next_vernal_equinox,
// next_summer_solstice, next_autumn_equinox and next_winter_solstice (its
// own solar theory and its own Delta T), to the second.

#include "solar/seasons.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sky/delta_t.h"
#include "solar/solar_position.h"

namespace crepusk {
namespace {

// The Julian Day of a UT moment.
double julianDay(CivilDate date, int hour, int minute, int second) {
    return julianDayAtMidnight(date) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

TEST(Seasons, AgreeWithAnIndependentEphemeris) {
    const struct {
        int year;
        Season season;
        double expected;
        double toleranceSeconds;
    } cases[] = {
        {2026, Season::MarchEquinox, julianDay({2026, 3, 20}, 14, 45, 53), 20},
        {2026, Season::JuneSolstice, julianDay({2026, 6, 21}, 8, 24, 31), 20},
        {2026, Season::SeptemberEquinox, julianDay({2026, 9, 23}, 0, 5, 9), 20},
        {2026, Season::DecemberSolstice, julianDay({2026, 12, 21}, 20, 49, 59), 20},
        // A century back and ahead, where Delta T's models part more.
        {1900, Season::DecemberSolstice, julianDay({1900, 12, 22}, 6, 41, 32), 30},
        {2100, Season::MarchEquinox, julianDay({2100, 3, 20}, 13, 2, 55), 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " " << seasonTitle(c.season));
        EXPECT_NEAR((seasonJulianDay(c.year, c.season) - c.expected) * 86400, 0,
                    c.toleranceSeconds);
    }
}

TEST(Seasons, TheSunStandsAtItsQuarterThen) {
    for (const Season season : kSeasons) {
        const double ut = seasonJulianDay(2026, season);
        const double tt = ut + deltaTSeconds(2026.5) / 86400;
        const double target = 90.0 * static_cast<int>(season);
        EXPECT_NEAR(std::remainder(sunApparentLongitude(tt) - target, 360.0), 0, 1e-5);
        // A day later the sun has moved on by about a degree.
        EXPECT_NEAR(std::remainder(sunApparentLongitude(tt + 1) - target, 360.0), 0.99, 0.04);
    }
}

// The fitted pieces of Delta T meet where they hand over: a mistyped
// coefficient shows as a jump of seconds to hours.
TEST(DeltaT, PiecesMeetAtTheirBoundsAndMatchObservedValues) {
    for (const double bound : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0,
                               1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
        SCOPED_TRACE(bound);
        EXPECT_NEAR(deltaTSeconds(bound - 1e-9), deltaTSeconds(bound), 0.3);
    }
    // Observed: -2.7 s in 1900, 29.1 s in 1950, 63.8 s in 2000.
    EXPECT_NEAR(deltaTSeconds(1900), -2.7, 0.2);
    EXPECT_NEAR(deltaTSeconds(1950), 29.1, 0.2);
    EXPECT_NEAR(deltaTSeconds(2000), 63.8, 0.2);
}

}  // namespace
}  // namespace crepusk
