// SPDX-License-Identifier: GPL-3.0-or-later
// The working values of single computations, step by step.
//
// Where the expected values come from: the worked example (1 March, 40 45 N,
// 74 00 W, five hours west) is the method's own table of working values, to
// seven places. The other cases were computed once with the reference script
// tests/tools/almanac_reference.py, a second transcription of the method that
// shares no code with the engine; the hour counts quoted (6.9962249) are the
// script's working values.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solar/engine.h"

namespace crepusk {
namespace {

// 1 March of a common year, 40°45′ N, 74°00′ W, five hours west of Greenwich.
EnginePreparation workedExample(std::int16_t dstFlag) {
    return prepareEngine("74.00", "40.45", -5, dstFlag, {2023, 3, 1});
}

// Half a unit of the last digit that the reference values carry.
constexpr double kSevenPlaces = 5e-8;
constexpr double kTwoPlaces = 0.005;

struct ExpectedEvent {
    const char* name;
    bool rising;
    double t, M, L;
    int q;
    double RA, sinDecl, decl, c, H, T, UT, local, hours;
    int h;
    double f;
    int m;
    double packed;
    const char* text;
};

void expectTrace(const EventTrace& trace, const ExpectedEvent& e) {
    EXPECT_NEAR(trace.t, e.t, kSevenPlaces);
    EXPECT_NEAR(trace.M, e.M, kSevenPlaces);
    EXPECT_NEAR(trace.L, e.L, kSevenPlaces);
    EXPECT_EQ(trace.q, e.q);
    EXPECT_NEAR(trace.RA, e.RA, kSevenPlaces);
    EXPECT_NEAR(trace.sinDecl, e.sinDecl, kSevenPlaces);
    EXPECT_NEAR(trace.decl, e.decl, kSevenPlaces);
    EXPECT_NEAR(trace.c, e.c, kSevenPlaces);
    EXPECT_TRUE(trace.hasEvent);
    EXPECT_NEAR(trace.H, e.H, kSevenPlaces);
    EXPECT_NEAR(trace.T, e.T, kSevenPlaces);
    EXPECT_NEAR(trace.UT, e.UT, kSevenPlaces);
    EXPECT_NEAR(trace.local, e.local, kSevenPlaces);
    EXPECT_NEAR(trace.hours, e.hours, kSevenPlaces);
    EXPECT_EQ(trace.h, e.h);
    EXPECT_NEAR(trace.f, e.f, kTwoPlaces);
    EXPECT_EQ(trace.m, e.m);
    EXPECT_NEAR(trace.packed, e.packed, kTwoPlaces);
    EXPECT_EQ(trace.text, e.text);
}

TEST(EngineTrace, PreparationOfTheWorkedExample) {
    const EnginePreparation prep = workedExample(0);
    EXPECT_NEAR(prep.z, -5.0001389, kSevenPlaces);
    EXPECT_NEAR(prep.zr, 1.3090314, kSevenPlaces);
    EXPECT_NEAR(prep.phi, 0.7112244, kSevenPlaces);
    EXPECT_NEAR(prep.lambda, 1.2915466, kSevenPlaces);
    EXPECT_EQ(prep.n, 60);
}

TEST(EngineTrace, WorkedExampleValueByValue) {
    const ExpectedEvent events[] = {
        {"rising",   true,       60.4555563, 0.9825526, 5.9435846, 2,         5.9697476,
         -0.1325181, -0.1329090, 0.0958324,  4.8083697, 8.0044725, 9.2960191, 1.7037977,
         6.5080303,  6,          30.48,      30,        6.30,      "6:30a"},
        {"setting",  false,      60.9555555, 0.9911536, 5.9523418, 2,         5.9779220,
         -0.1292282, -0.1295906, 0.0929318,  1.4777340, 4.6734097, 5.9649563, 4.6559250,
         17.7843298, 17,         47.06,      47,        17.47,     "5:47p"},
    };
    const EnginePreparation prep = workedExample(0);
    for (const ExpectedEvent& e : events) {
        SCOPED_TRACE(e.name);
        expectTrace(computeEvent(prep, e.rising), e);
    }
}

// Daylight saving moves the zone correction by 0.261799 radians, which the
// clock turns into 0.9999989 hours: one hour later, all else equal.
TEST(EngineTrace, DaylightSavingIsOneHourLater) {
    const EnginePreparation standard = workedExample(0);
    const EnginePreparation saving = workedExample(-1);
    EXPECT_NEAR(saving.zr, 1.0472324, kSevenPlaces);
    for (const bool rising : {true, false}) {
        SCOPED_TRACE(rising ? "rising" : "setting");
        const EventTrace before = computeEvent(standard, rising);
        const EventTrace after = computeEvent(saving, rising);
        EXPECT_EQ(after.L, before.L);
        EXPECT_EQ(after.UT, before.UT);
        EXPECT_NEAR(after.hours - before.hours, 0.9999989, 1e-7);
    }
    EXPECT_EQ(computeEvent(saving, true).text, "7:30a");
    EXPECT_EQ(computeEvent(saving, false).text, "6:47p");
}

// At 11°24′ E on the equator on day 172 the true longitude of setting lies
// between the exact quarter turn and 1.5708. It belongs to the second
// quadrant; taken as the first, the right ascension and the sunset would be
// twelve hours off.
TEST(EngineTrace, QuadrantBoundaryIsTheExactQuarterTurn) {
    const EnginePreparation prep = prepareEngine("-11.24", "0.00", 1, 0, {2023, 6, 21});
    const EventTrace setting = computeEvent(prep, false);
    EXPECT_GT(setting.L, std::numbers::pi / 2);
    EXPECT_LT(setting.L, 1.5708);
    EXPECT_EQ(setting.q, 1);
    EXPECT_NEAR(setting.RA, setting.L, 1e-5);
    EXPECT_EQ(setting.text, "6:20p");
    EXPECT_EQ(computeEvent(prep, true).text, "6:12a");
}

// The same at the three-quarter turn: each of these events has a true
// longitude between the exact three-quarter turn and 4.71239. It belongs to
// the third quadrant; taken as the second, the right ascension and the time
// would be twelve hours off (6:04p and 3:23p). Times from the reference
// script, tests/tools/almanac_reference.py.
TEST(EngineTrace, QuadrantBoundaryIsTheExactThreeQuarterTurn) {
    struct Case {
        const char* name;
        const char* longitude;
        CivilDate date;
        bool rising;
        const char* text;
    };
    const Case cases[] = {
        {"rising at 18 46 E on 21 December", "-18.46", {2024, 12, 21}, true, "6:04a"},
        {"setting at 161 14 W on 20 December", "161.14", {2024, 12, 20}, false, "3:23a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EnginePreparation prep = prepareEngine(c.longitude, "40.00", 0, 0, c.date);
        const EventTrace event = computeEvent(prep, c.rising);
        EXPECT_GT(event.L, 3 * std::numbers::pi / 2);
        EXPECT_LE(event.L, 4.71239);
        EXPECT_EQ(event.q, 2);
        EXPECT_NEAR(event.RA, event.L, 1e-5);
        EXPECT_EQ(event.text, c.text);
    }
}

TEST(EngineTrace, NoEventOnPolarDayAndNight) {
    struct Case {
        const char* name;
        CivilDate date;
        double c;
    };
    const Case cases[] = {
        {"polar day", {2023, 6, 21}, -2.156},
        {"polar night", {2023, 12, 21}, 2.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EnginePreparation prep = prepareEngine("0.00", "78.13", 1, 0, c.date);
        for (const bool rising : {true, false}) {
            const EventTrace trace = computeEvent(prep, rising);
            EXPECT_NEAR(trace.c, c.c, 0.001);
            EXPECT_FALSE(trace.hasEvent);
            EXPECT_EQ(trace.packed, 0);
            EXPECT_EQ(trace.text, "none");
        }
    }
}

// f = 59.77 rounds to 60 minutes, which carry into the hour.
TEST(EngineTrace, MinuteCarry) {
    const EnginePreparation prep = prepareEngine("-151.13", "-33.52", 10, 0, {2023, 6, 21});
    const EventTrace rising = computeEvent(prep, true);
    EXPECT_NEAR(rising.hours, 6.9962249, kSevenPlaces);
    EXPECT_NEAR(rising.f, 59.77, kTwoPlaces);
    EXPECT_EQ(rising.h, 7);
    EXPECT_EQ(rising.m, 0);
    EXPECT_EQ(rising.text, "7:00a");
    EXPECT_EQ(computeEvent(prep, false).text, "4:54p");
}

// Real events at local midnight: one just after it, and one at 23:59.96 that
// rounds up to 24:00. Both read "12:00a" and are events, unlike "none".
TEST(EngineTrace, RealEventAtMidnight) {
    struct Case {
        const char* name;
        const char* longitude;
        int h;
        double packed;
    };
    const Case cases[] = {
        {"just after midnight", "-92.12", 0, 0},
        {"rounded up to 24:00", "-92.19", 24, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EventTrace rising =
            computeEvent(prepareEngine(c.longitude, "0.00", 0, 0, {2023, 3, 1}), true);
        EXPECT_TRUE(rising.hasEvent);
        EXPECT_EQ(rising.h, c.h);
        EXPECT_EQ(rising.m, 0);
        EXPECT_EQ(rising.packed, c.packed);
        EXPECT_EQ(rising.text, "12:00a");
    }
}

TEST(EngineTrace, HourAngleLimits) {
    EXPECT_EQ(hourAngleOf(1), 0);
    EXPECT_EQ(hourAngleOf(-1), 1.5708 + 1.5708);
    EXPECT_NEAR(hourAngleOf(0.0929318), 1.4777340, 1e-7);
    EXPECT_NEAR(hourAngleOf(std::nextafter(1.0, 0.0)), 0, 1e-5);
    EXPECT_NEAR(hourAngleOf(std::nextafter(-1.0, 0.0)), 3.1416, 1e-5);
    EXPECT_TRUE(std::isnan(hourAngleOf(1.0000001)));
    EXPECT_TRUE(std::isnan(hourAngleOf(-2)));
    EXPECT_TRUE(std::isnan(hourAngleOf(std::nan(""))));
}

}  // namespace
}  // namespace crepusk
