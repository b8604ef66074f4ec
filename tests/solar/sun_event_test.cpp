// SPDX-License-Identifier: GPL-3.0-or-later
// Events for any zenith: clock times in minutes, and the polar states told
// apart.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "solar/engine.h"

namespace crepusk {
namespace {

TEST(SunEvent, OfficialZenithAgreesWithTheTexts) {
    // Every fifth day of a year at places from the equator to beyond the
    // polar circles, east and west, with and without daylight saving: the
    // event and the text agree on the clock time, and on whether there is one.
    const char* latitudes[] = {"0.00", "40.45", "-33.52", "66.30", "78.13", "-78.13", "89.59"};
    const char* longitudes[] = {"74.00", "-151.13", "0.00", "179.59", "-179.59"};
    const double zones[] = {-5, 10, 1, 0, 13, -11};
    int compared = 0;
    for (const char* lat : latitudes) {
        for (const char* lon : longitudes) {
            for (double zone : zones) {
                for (int index = 0; index < 365; index += 5) {
                    const CivilDate date = dateOfDayOfYear(2025, index + 1);
                    for (std::int16_t flag : {std::int16_t{0}, std::int16_t{-1}}) {
                        const EnginePreparation prep = prepareEngine(lon, lat, zone, flag, date);
                        for (bool rising : {true, false}) {
                            const EventTrace trace = computeEvent(prep, rising);
                            const SunEvent event = sunEvent(prep, rising, kOfficialZenithCos);
                            SCOPED_TRACE(std::string(lat) + " " + lon + " " +
                                         std::to_string(date.month) + "/" +
                                         std::to_string(date.day));
                            if (trace.hasEvent) {
                                ASSERT_EQ(event.kind, EventKind::Time);
                                ASSERT_EQ(formatMinuteOfDay(event.minuteOfDay), trace.text);
                                ASSERT_GE(event.minuteOfDay, 0);
                                ASSERT_LT(event.minuteOfDay, 24 * 60);
                            } else {
                                ASSERT_NE(event.kind, EventKind::Time);
                            }
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 10000);
}

TEST(SunEvent, PolarStatesAreToldApart) {
    // 78 degrees 13 minutes north: midsummer day 172 has the sun up all day
    // (c about -2.156), midwinter day 355 down all day (c about 2.001).
    const auto summer = prepareEngine("0.00", "78.13", 1, 0, {2023, 6, 21});
    const auto winter = prepareEngine("0.00", "78.13", 1, 0, {2023, 12, 21});
    for (bool rising : {true, false}) {
        EXPECT_EQ(sunEvent(summer, rising, kOfficialZenithCos).kind, EventKind::SunUpAllDay);
        EXPECT_EQ(sunEvent(winter, rising, kOfficialZenithCos).kind, EventKind::SunDownAllDay);
    }
    // The same place far south has the seasons the other way round.
    const auto southWinter = prepareEngine("0.00", "-78.13", 1, 0, {2023, 6, 21});
    EXPECT_EQ(sunEvent(southWinter, true, kOfficialZenithCos).kind, EventKind::SunDownAllDay);
}

TEST(SunEvent, TwilightsComeInOrderAndEndAtHighLatitudes) {
    // The worked example's place and day: 6:30a sunrise, 5:47p sunset; each
    // deeper twilight starts earlier and ends later.
    const auto prep = prepareEngine("74.00", "40.45", -5, 0, {2023, 3, 1});
    const double zeniths[] = {kOfficialZenithCos, kCivilZenithCos, kNauticalZenithCos,
                              kAstronomicalZenithCos};
    int lastDawn = 24 * 60;
    int lastDusk = 0;
    for (double zenith : zeniths) {
        const SunEvent dawn = sunEvent(prep, true, zenith);
        const SunEvent dusk = sunEvent(prep, false, zenith);
        ASSERT_EQ(dawn.kind, EventKind::Time);
        ASSERT_EQ(dusk.kind, EventKind::Time);
        EXPECT_LT(dawn.minuteOfDay, lastDawn);
        EXPECT_GT(dusk.minuteOfDay, lastDusk);
        lastDawn = dawn.minuteOfDay;
        lastDusk = dusk.minuteOfDay;
    }
    EXPECT_EQ(sunEvent(prep, true, kOfficialZenithCos).minuteOfDay, 6 * 60 + 30);
    EXPECT_EQ(sunEvent(prep, false, kOfficialZenithCos).minuteOfDay, 17 * 60 + 47);

    // At 60 degrees north on midsummer day the sun sets, but it never gets
    // more than 18 degrees below the horizon: no astronomical dusk.
    const auto north = prepareEngine("-25.00", "60.00", 2, 0, {2025, 6, 21});
    EXPECT_EQ(sunEvent(north, false, kOfficialZenithCos).kind, EventKind::Time);
    EXPECT_EQ(sunEvent(north, false, kAstronomicalZenithCos).kind, EventKind::SunUpAllDay);
}

TEST(SunEvent, NonFiniteInputIsUndefined) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto prep = prepareEngine("74.00", "40.45", nan, 0, {2023, 3, 1});
    EXPECT_EQ(sunEvent(prep, true, kOfficialZenithCos).kind, EventKind::Undefined);
}

TEST(FormatMinuteOfDay, TwelveHourClock) {
    const struct {
        int minute;
        const char* text;
    } cases[] = {{0, "12:00a"},    {5, "12:05a"},    {59, "12:59a"},
                 {60, "1:00a"},    {725, "12:05p"},  {1067, "5:47p"},
                 {1439, "11:59p"}, {1440, "12:00a"}, {-1, "11:59p"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatMinuteOfDay(c.minute), c.text) << c.minute;
    }
}

}  // namespace
}  // namespace crepusk
