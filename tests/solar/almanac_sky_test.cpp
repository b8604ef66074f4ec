// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac method behind the sky interface: the engine's own events for
// the altitudes it was made for, any other altitude in between, and solar
// noon where the clock and the sun part.

#include "solar/almanac_sky.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "solar/engine.h"

namespace crepusk {
namespace {

// One input of the sky interface with the civil date to ask it about.
struct Place {
    const char* name;
    SkyPlace sky;
    CivilDate date;
};

// The places cover midnight sun, polar night, the southern hemisphere and a half-hour zone. The
// last one has text that is no number, so both paths must treat unparsable input alike. Longitudes
// are positive to the west: New York is 74.00, Adelaide negative.
const Place kPlaces[] = {
    {"New York", {"74.00", "40.45", -5, false}, {2025, 3, 1}},
    {"New York, summer time", {"74.00", "40.45", -5, true}, {2025, 6, 21}},
    {"Longyearbyen, midnight sun", {"-15.38", "78.13", 1, false}, {2025, 6, 21}},
    {"Longyearbyen, polar night", {"-15.38", "78.13", 1, false}, {2025, 12, 21}},
    {"Adelaide", {"-138.35", "-34.55", 9.3, true}, {2025, 1, 15}},
    {"not a number", {"W", "", 0, false}, {2025, 1, 1}},
};

TEST(AlmanacSky, GivesTheEnginesEventsForItsFourAltitudes) {
    const struct {
        double altitude;
        double cosZenith;
    } altitudes[] = {{kSunriseAltitude, kOfficialZenithCos},
                     {kCivilTwilightAltitude, kCivilZenithCos},
                     {kNauticalTwilightAltitude, kNauticalZenithCos},
                     {kAstronomicalTwilightAltitude, kAstronomicalZenithCos}};
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        const auto day = almanacSky().day(p.sky, p.date);
        // The engine takes the summer-time flag as -1 when set and 0 otherwise, mirrored here for
        // both the events and the texts.
        const EnginePreparation prep =
            prepareEngine(p.sky.longitude, p.sky.latitude, p.sky.zoneOffset,
                          p.sky.daylightSaving ? std::int16_t{-1} : std::int16_t{0}, p.date);
        for (const auto& a : altitudes) {
            const Crossings c = day->crossings(a.altitude);
            // For each of the four altitudes the adapter must reproduce the engine's events
            // exactly, kinds included, not merely close times.
            EXPECT_EQ(c.rising, sunEvent(prep, true, a.cosZenith)) << a.altitude;
            EXPECT_EQ(c.setting, sunEvent(prep, false, a.cosZenith)) << a.altitude;
        }
        const RiseSetTexts texts =
            RiseSetTimes(p.sky.longitude, p.sky.latitude, p.sky.zoneOffset,
                         p.sky.daylightSaving ? std::int16_t{-1} : std::int16_t{0}, p.date);
        const Crossings sun = day->crossings(kSunriseAltitude);
        EXPECT_EQ(sunEventText(sun.rising), texts.sunrise);
        EXPECT_EQ(sunEventText(sun.setting), texts.sunset);
    }
}

TEST(AlmanacSky, AnyOtherAltitudeLiesBetweenItsNeighbours) {
    // New York on 1 March 2025: sunrise 6:30, civil dawn 6:03 (README example).
    const auto day = almanacSky().day({"74.00", "40.45", -5, false}, {2025, 3, 1});
    const Crossings sun = day->crossings(kSunriseAltitude);
    const Crossings civil = day->crossings(kCivilTwilightAltitude);
    // An altitude between civil twilight and sunrise. It rises after civil dawn and before
    // sunrise, and sets in the reverse order.
    const Crossings blue = day->crossings(-4.0);
    const Crossings golden = day->crossings(6.0);
    ASSERT_EQ(blue.rising.kind, EventKind::Time);
    EXPECT_GT(blue.rising.minuteOfDay, civil.rising.minuteOfDay);
    EXPECT_LT(blue.rising.minuteOfDay, sun.rising.minuteOfDay);
    EXPECT_GT(blue.setting.minuteOfDay, sun.setting.minuteOfDay);
    EXPECT_LT(blue.setting.minuteOfDay, civil.setting.minuteOfDay);
    // The sun climbs about 6 degrees in the 40 minutes after it rises there.
    EXPECT_NEAR(golden.rising.minuteOfDay - sun.rising.minuteOfDay, 40, 8);
    // Higher than the sun ever gets: it stays below all day.
    EXPECT_EQ(day->crossings(80.0).rising.kind, EventKind::SunDownAllDay);
}

TEST(AlmanacSky, SolarNoonFollowsTheLongitudeAndTheClock) {
    const struct {
        const char* name;
        SkyPlace place;
        int noon;
    } cases[] = {
        {"on the meridian", {"75.00", "40.00", -5, false}, 12 * 60},
        {"a degree west, four minutes later", {"76.00", "40.00", -5, false}, 12 * 60 + 4},
        {"summer time, an hour later", {"75.00", "40.00", -5, true}, 13 * 60},
        {"60 degrees west of the zone, summer time", {"135.00", "40.45", -5, true}, 17 * 60},
        {"east, half-hour zone", {"-138.35", "-34.55", 9.3, false}, 12 * 60 + 16},
    };
    for (const auto& c : cases) {
        // Each degree west of the zone meridian adds four minutes, and summer time adds an hour.
        // At 135.00 the place lies 60 degrees west of 75, which gives 240 minutes plus 60, so noon
        // is 17:00. The meridian case lands on exactly 12:00.
        EXPECT_EQ(almanacSky().day(c.place, {2025, 6, 1})->solarNoonMinute(), c.noon) << c.name;
    }
}

TEST(SunEventText, SaysTheClockOrNoneAndWhyThereIsNone) {
    // 1067 minutes is 17:47, written on a twelve-hour clock with a "p" suffix. Both "up all day"
    // and "undefined" print as "none". Only the up and down states get a sentence saying why.
    EXPECT_EQ(sunEventText({EventKind::Time, 1067}), "5:47p");
    EXPECT_EQ(sunEventText({EventKind::SunUpAllDay, 0}), "none");
    EXPECT_EQ(sunEventText({EventKind::Undefined, 0}), "none");
    EXPECT_EQ(sunStateSentence(EventKind::SunUpAllDay), "The sun is up all day");
    EXPECT_EQ(sunStateSentence(EventKind::SunDownAllDay), "The sun is down all day");
    EXPECT_EQ(sunStateSentence(EventKind::Time), "");
    EXPECT_EQ(sunStateSentence(EventKind::Undefined), "");
}

}  // namespace
}  // namespace crepusk
