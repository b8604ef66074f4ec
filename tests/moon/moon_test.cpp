// SPDX-License-Identifier: GPL-3.0-or-later
// The moon against the worked examples of Meeus, Astronomical Algorithms
// (2nd ed.), and against an independent ephemeris: the expected minutes are
// python3-ephem's (topocentric, pressure 0, horizon -0:34, upper limb),
// printed by tests/tools/moon_reference.py.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "moon/lunar_position.h"
#include "moon/moon_phase.h"
#include "moon/moon_sky.h"

namespace crepusk {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A moment given in Dynamical Time, as the book's examples give it.
double universal(double jde) {
    return jde - deltaTSecondsAt(jde) / 86400;
}

TEST(LunarTheory, MatchesTheWorkedExample) {
    // Example 47.a: 1992 April 12, 0h TD.
    const MoonPlace moon = moonPlaceAt(universal(2448724.5));
    // The apparent longitude, 133.162655 + 0.004610 of nutation (our
    // nutation series is the short one: 0.5" is 0.00014 degree).
    EXPECT_NEAR(moon.longitude, 133.167265, 0.0002);
    EXPECT_NEAR(moon.latitude, -3.229126, 0.00001);
    EXPECT_NEAR(moon.distance, 368409.7, 0.1);
    EXPECT_NEAR(moon.rightAscension / kDegree, 134.688470, 0.0002);
    EXPECT_NEAR(moon.declination / kDegree, 13.768368, 0.0002);
}

TEST(LunarTheory, IlluminationMatchesTheWorkedExampleAndTheEphemeris) {
    // Example 48.a: the same moment, k = 0.6786.
    EXPECT_NEAR(illuminatedFraction(universal(2448724.5)), 0.6786, 0.0005);
    // python3-ephem's moon_phase on 2026-03-10 12:00 UTC.
    EXPECT_NEAR(illuminatedFraction(julianDayAtMidnight({2026, 3, 10}) + 0.5), 0.5864, 0.005);
}

TEST(MoonPhases, MatchTheWorkedExampleAndTheEphemeris) {
    // Example 49.a: the new moon of February 1977, JDE 2443192.65118.
    const std::vector<PhaseInstant> feb1977 = principalPhasesBetween(2443190, 2443195);
    ASSERT_EQ(feb1977.size(), 1u);
    EXPECT_EQ(feb1977[0].phase, PrincipalPhase::NewMoon);
    EXPECT_NEAR(feb1977[0].julianDay, universal(2443192.65118), 1e-5);

    const struct {
        PrincipalPhase phase;
        CivilDate day;
        int minute;  // UTC
    } expected[] = {
        {PrincipalPhase::FullMoon, {2026, 1, 3}, 10 * 60 + 3},
        {PrincipalPhase::LastQuarter, {2026, 1, 10}, 15 * 60 + 48},
        {PrincipalPhase::NewMoon, {2026, 1, 18}, 19 * 60 + 52},
        {PrincipalPhase::FirstQuarter, {2026, 1, 26}, 4 * 60 + 47},
        {PrincipalPhase::FullMoon, {2026, 2, 1}, 22 * 60 + 9},
        {PrincipalPhase::LastQuarter, {2026, 2, 9}, 12 * 60 + 43},
        {PrincipalPhase::NewMoon, {2026, 2, 17}, 12 * 60 + 1},
        {PrincipalPhase::FirstQuarter, {2026, 2, 24}, 12 * 60 + 28},
    };
    const std::vector<PhaseInstant> phases = principalPhasesBetween(
        julianDayAtMidnight({2026, 1, 1}), julianDayAtMidnight({2026, 3, 1}));
    ASSERT_EQ(phases.size(), std::size(expected));
    for (std::size_t i = 0; i < phases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(phases[i].phase, expected[i].phase);
        const double minutes =
            (phases[i].julianDay - julianDayAtMidnight(expected[i].day)) * 24 * 60;
        EXPECT_LE(std::fabs(std::round(minutes) - expected[i].minute), 1);
    }
    EXPECT_TRUE(principalPhasesBetween(10, 10).empty());
    EXPECT_TRUE(principalPhasesBetween(NAN, 10).empty());
}

TEST(MoonPhases, NameTheDayByTheLocalDate) {
    const auto name = [](CivilDate day, int offset) {
        return std::string(dayPhase({julianDayAtMidnight(day), offset}).name);
    };
    // The full moon of 2026-01-03 10:03 UTC is 23:03 on 2 January eleven
    // hours west of Greenwich.
    const DayPhase utc = dayPhase({julianDayAtMidnight({2026, 1, 3}), 0});
    ASSERT_TRUE(utc.principal.has_value());
    EXPECT_EQ(*utc.principal, PrincipalPhase::FullMoon);
    EXPECT_NEAR(utc.principalMinute, 603, 1);
    EXPECT_EQ(name({2026, 1, 3}, 0), "full moon");
    EXPECT_EQ(name({2026, 1, 2}, 0), "waxing gibbous");
    EXPECT_EQ(name({2026, 1, 2}, -660), "full moon");
    EXPECT_EQ(name({2026, 1, 3}, -660), "waning gibbous");
    EXPECT_EQ(name({2026, 1, 14}, 0), "waning crescent");
    EXPECT_EQ(name({2026, 1, 18}, 0), "new moon");
    EXPECT_EQ(name({2026, 1, 22}, 0), "waxing crescent");
    EXPECT_EQ(name({2026, 1, 26}, 0), "first quarter");
    EXPECT_EQ(name({2026, 1, 28}, 0), "waxing gibbous");
    EXPECT_GT(dayPhase({julianDayAtMidnight({2026, 1, 3}), 0}).illumination, 0.99);
    EXPECT_LT(dayPhase({julianDayAtMidnight({2026, 1, 18}), 0}).illumination, 0.01);
}

TEST(MoonSky, RisesAndSetsAsTheEphemeris) {
    const SkyPlace newYork{"74.00", "40.42", -5, false};
    const SkyPlace sydney{"-151.12", "-33.51", 10, false};
    const SkyPlace longyearbyen{"-15.39", "78.13", 1, false};
    const struct {
        const char* name;
        SkyPlace place;
        CivilDate day;
        std::vector<int> rising, setting;
        EventKind state;
    } cases[] = {
        {"New York", newYork, {2026, 2, 6}, {1366}, {549}, EventKind::Time},
        {"New York", newYork, {2026, 2, 7}, {1429}, {571}, EventKind::Time},
        {"New York, no moonrise", newYork, {2026, 2, 8}, {}, {595}, EventKind::Time},
        {"New York", newYork, {2026, 2, 9}, {53}, {623}, EventKind::Time},
        {"Sydney", sydney, {2026, 3, 1}, {1039}, {170}, EventKind::Time},
        {"Sydney", sydney, {2026, 3, 3}, {1101}, {306}, EventKind::Time},
        {"Longyearbyen, up all day", longyearbyen, {2026, 1, 1}, {}, {}, EventKind::SunUpAllDay},
        {"Longyearbyen", longyearbyen, {2026, 1, 8}, {1379}, {652}, EventKind::Time},
        {"Longyearbyen, no moonrise", longyearbyen, {2026, 1, 9}, {}, {580}, EventKind::Time},
        {"Longyearbyen, down all day",
         longyearbyen,
         {2026, 1, 14},
         {},
         {},
         EventKind::SunDownAllDay},
        {"Longyearbyen, two moonsets",
         longyearbyen,
         {2026, 5, 26},
         {1042},
         {32, 1378},
         EventKind::Time},
        {"Longyearbyen, two moonrises",
         longyearbyen,
         {2026, 6, 9},
         {33, 1396},
         {831},
         EventKind::Time},
        // Up for half an hour only: the first minutes above and below, from
        // ephem's altitudes minute by minute.
        {"Longyearbyen, a glimpse", longyearbyen, {2026, 9, 13}, {779}, {816}, EventKind::Time},
    };
    const auto minutes = [](const std::vector<double>& exact) {
        std::vector<int> rounded;
        for (double m : exact) rounded.push_back(static_cast<int>(std::lround(m)));
        return rounded;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.day.month) + "-" +
                     std::to_string(c.day.day));
        const MoonCrossings all =
            moonSky().moonDay(c.place, c.day)->allCrossings(kMoonriseAltitude);
        EXPECT_EQ(all.state, c.state);
        const std::vector<int> rising = minutes(all.rising), setting = minutes(all.setting);
        ASSERT_EQ(rising.size(), c.rising.size());
        ASSERT_EQ(setting.size(), c.setting.size());
        for (std::size_t i = 0; i < rising.size(); ++i) EXPECT_NEAR(rising[i], c.rising[i], 1);
        for (std::size_t i = 0; i < setting.size(); ++i) EXPECT_NEAR(setting[i], c.setting[i], 1);
    }
}

TEST(MoonSky, AnswersThroughTheSkyInterface) {
    const std::unique_ptr<SkyDay> day =
        moonSky().day(SkyPlace{"74.00", "40.42", -5, false}, {2026, 2, 8});
    const Crossings crossings = day->crossings(kMoonriseAltitude);
    EXPECT_EQ(crossings.rising.kind, EventKind::NotThisDay);
    EXPECT_EQ(crossings.setting.kind, EventKind::Time);
    EXPECT_NEAR(crossings.setting.minuteOfDay, 595, 1);
    EXPECT_TRUE(std::isnan(day->crossingMinute(kMoonriseAltitude, true)));
    // At moonset the centre stands a semidiameter (about a quarter of a
    // degree) below the upper limb's -34'.
    const SunPosition atSet = day->position(day->crossingMinute(kMoonriseAltitude, false));
    EXPECT_NEAR(atSet.altitude, -34.0 / 60 - 0.26, 0.03);
    EXPECT_GT(atSet.azimuth, 180);  // it sets in the west
    // The moon's upper transit, where its hour angle is nought.
    EXPECT_NEAR(day->position(day->solarNoonExact()).hourAngle, 0, 0.01);
    EXPECT_EQ(moonSky().name(), "moon");
}

TEST(MoonSky, ItsInterpolatedPlaceStaysWithTheTheory) {
    // The search's place, interpolated between the nodes, against the
    // theory worked out at each moment, over a day and the hours around it.
    const SkyPlace place{"-15.00", "45.00", 1, false};
    const MoonObserver observer(45.0, 15.0);
    for (const CivilDate date : {CivilDate{2026, 1, 7}, CivilDate{2026, 6, 19}}) {
        const std::unique_ptr<MoonDay> day = moonSky().moonDay(place, date);
        const DayClock clock{julianDayAtMidnight(date), 60};
        for (double minute = -60; minute <= 1500; minute += 37) {
            const double jd = clock.julianDay(minute);
            const MoonPlace moon = moonPlaceAt(jd);
            const MoonObserver::Seen seen = observer.see(
                moon.rightAscension, moon.declination, moon.distance, apparentSiderealDegrees(jd));
            EXPECT_NEAR(day->position(minute).altitude, seen.altitude, 5.0 / 3600) << minute;
            EXPECT_NEAR(day->placeAt(minute).longitude, moon.longitude, 5.0 / 3600) << minute;
        }
    }
}

TEST(MoonSky, APlaceThatIsNoNumberHasNoEvents) {
    // "" and "east" read as 0, the equator at Greenwich, as the sun's
    // methods read them; four hundred digits read as infinity.
    EXPECT_EQ(moonSky()
                  .moonDay(SkyPlace{"east", "", 0, false}, {2026, 2, 8})
                  ->allCrossings(kMoonriseAltitude)
                  .state,
              EventKind::Time);
    const std::unique_ptr<MoonDay> day =
        moonSky().moonDay(SkyPlace{std::string(400, '9'), "40", 0, false}, {});
    const MoonCrossings all = day->allCrossings(kMoonriseAltitude);
    EXPECT_EQ(all.state, EventKind::Undefined);
    EXPECT_TRUE(all.rising.empty() && all.setting.empty());
    EXPECT_EQ(day->crossings(kMoonriseAltitude).rising.kind, EventKind::Undefined);
    EXPECT_EQ(moonSky()
                  .moonDay(SkyPlace{"74.00", "40.42", -5, false}, {2026, 2, 8})
                  ->allCrossings(NAN)
                  .state,
              EventKind::Undefined);
}

}  // namespace
}  // namespace crepusk
