// SPDX-License-Identifier: GPL-3.0-or-later
// The precise method against an independent ephemeris: the expected minutes
// and degrees below were worked out with python3-ephem (the sun's centre, no
// refraction model, horizon -0:50, and +6 and -6 degrees), rounded to the
// minute, for the same coordinates.

#include "solar/precise_sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sky/sun_event.h"
#include "tables/day_columns.h"
#include "tables/day_table.h"

namespace crepusk {
namespace {

SunEvent at(int hour, int minute) {
    return {EventKind::Time, hour * 60 + minute};
}

const SunEvent kDown{EventKind::SunDownAllDay, 0};

TEST(PreciseSky, AgreesWithAnIndependentEphemeris) {
    const struct {
        const char* name;
        SkyPlace place;
        CivilDate day;
        SunEvent sunrise, sunset, sixUp, sixDownSetting;
        int noon;
        double riseAzimuth;
    } cases[] = {
        {"New York",
         {"74.00", "40.45", -5, false},
         {2025, 3, 1},
         at(6, 29),
         at(17, 48),
         at(7, 6),
         at(18, 15),
         12 * 60 + 8,
         99.05},
        {"Quito, midsummer",
         {"78.30", "-0.13", -5, false},
         {2025, 6, 21},
         at(6, 13),
         at(18, 19),
         at(6, 42),
         at(18, 42),
         12 * 60 + 16,
         66.56},
        {"Sydney, summer time",
         {"-151.13", "-33.52", 10, true},
         {2025, 1, 15},
         at(6, 0),
         at(20, 9),
         at(6, 36),
         at(20, 37),
         13 * 60 + 4,
         116.38},
        {"Reykjavik, shortest day",
         {"21.57", "64.09", 0, false},
         {2025, 12, 21},
         at(11, 23),
         at(15, 29),
         kDown,
         at(16, 49),
         13 * 60 + 26,
         151.94},
        {"Tromsø, polar night",
         {"-18.57", "69.39", 1, false},
         {2025, 12, 21},
         kDown,
         kDown,
         kDown,
         at(13, 53),
         11 * 60 + 42,
         NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto day = preciseSky().day(c.place, c.day);
        const Crossings sun = day->crossings(kSunriseAltitude);
        EXPECT_EQ(sun.rising, c.sunrise);
        EXPECT_EQ(sun.setting, c.sunset);
        EXPECT_EQ(day->crossings(6).rising, c.sixUp);
        EXPECT_EQ(day->crossings(-6).setting, c.sixDownSetting);
        EXPECT_EQ(day->solarNoonMinute(), c.noon);
        const double rise = day->crossingMinute(kSunriseAltitude, true);
        if (std::isnan(c.riseAzimuth)) {
            EXPECT_TRUE(std::isnan(rise));
        } else {
            EXPECT_NEAR(day->position(rise).azimuth, c.riseAzimuth, 0.1);
            // At the crossing the sun stands at the altitude asked for.
            EXPECT_NEAR(day->position(rise).altitude, kSunriseAltitude, 0.001);
        }
    }
}

TEST(PreciseSky, TheUpperLimitOfTheSunIsNeverCrossedAtMidsummerInTheArctic) {
    // Longyearbyen, 21 June: up all day at every altitude up to its noon height.
    const auto day = preciseSky().day({"-15.38", "78.13", 1, false}, {2025, 6, 21});
    EXPECT_EQ(day->crossings(kSunriseAltitude).rising.kind, EventKind::SunUpAllDay);
    EXPECT_EQ(day->crossings(kCivilTwilightAltitude).setting.kind, EventKind::SunUpAllDay);
    const double noonHeight = day->position(day->solarNoonExact()).altitude;
    EXPECT_NEAR(noonHeight, 90 - 78.22 + 23.44, 0.05);
    EXPECT_EQ(day->crossings(noonHeight + 1).rising.kind, EventKind::SunDownAllDay);
}

TEST(PreciseSky, TextsThatAreNoNumberGiveNoTime) {
    const auto day = preciseSky().day({"W", "", 0, false}, {2025, 1, 1});
    // "" and "W" read as 0: the equator at Greenwich.
    EXPECT_EQ(day->crossings(kSunriseAltitude).rising.kind, EventKind::Time);
    // Four hundred digits read as infinity.
    const auto nonsense = preciseSky().day({std::string(400, '9'), "40", 0, false}, {2025, 1, 1});
    EXPECT_EQ(nonsense->crossings(kSunriseAltitude).rising.kind, EventKind::Undefined);
}

TEST(HorizonDip, LowersSunriseAndSunsetOnly) {
    EXPECT_EQ(horizonDip(0), 0);
    EXPECT_EQ(horizonDip(-5), 0);
    EXPECT_NEAR(horizonDip(100), 1.76 * 10 / 60, 1e-12);

    TablePlace place;
    place.longitude = "74.00";
    place.latitude = "40.45";
    place.zoneEntry = "Eastern Time (EST)  -5:00";
    place.sky = &preciseSky();
    const DayRow level = dayRow(place, {2025, 3, 1});
    // A dip of 0.93 degrees; the sun climbs 11.3 degrees an hour there: 4.9 minutes.
    place.elevation = 1000;
    const DayRow high = dayRow(place, {2025, 3, 1});
    EXPECT_NEAR(level.sunrise.minuteOfDay - high.sunrise.minuteOfDay, 4.9, 1);
    EXPECT_NEAR(high.sunset.minuteOfDay - level.sunset.minuteOfDay, 4.9, 1);
    EXPECT_EQ(high.civilDawn, level.civilDawn);
}

TEST(PreciseTable, EveryRowOfAYearIsThatDaysOwnRow) {
    TablePlace place;
    place.longitude = "-15.38";
    place.latitude = "69.39";
    place.zoneEntry = "West European Time (WUT)  +1:00";
    place.sky = &preciseSky();
    place.extras = true;
    place.angle = 8.5;
    const auto rows = dayTable(place, {2025, 1, 1}, {2025, 12, 31});
    ASSERT_EQ(rows.size(), 365u);
    for (const DayRow& row : rows) {
        const DayRow alone = dayRow(place, row.date);
        ASSERT_EQ(row.sunrise, alone.sunrise) << row.date.month << "-" << row.date.day;
        ASSERT_EQ(row.sunset, alone.sunset);
        ASSERT_EQ(row.note, alone.note);
        ASSERT_TRUE(row.extras && alone.extras);
        ASSERT_EQ(row.extras->goldenEveningEnd, alone.extras->goldenEveningEnd);
        ASSERT_EQ(row.extras->angleRising, alone.extras->angleRising);
        ASSERT_EQ(row.extras->dayLengthChange, alone.extras->dayLengthChange);
    }
}

// The day's length against the day before's, in minutes and seconds from
// the unrounded times. The expected seconds are python3-ephem's (as above)
// for the same places and days.
TEST(PreciseTable, DayLengthChangeAgreesWithTheEphemeris) {
    TablePlace denver;
    denver.longitude = "104.59";
    denver.latitude = "39.44";
    denver.zoneEntry = "Mountain Time (MST)  -7:00";
    denver.rule = nullptr;  // the United States' dates
    denver.sky = &preciseSky();
    denver.extras = true;
    const DayColumn& change = *findColumn("day_length_change");
    const struct {
        CivilDate day;
        const char* text;
    } cases[] = {
        {{2026, 3, 2}, "+2:35"},
        // Daylight saving starts: the clock's hour changes nothing.
        {{2026, 3, 8}, "+2:36"},
        {{2026, 9, 23}, "-2:35"},
        // Around the solstice the change passes through nothing.
        {{2026, 6, 21}, "+0:00"},
        {{2026, 6, 22}, "-0:03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day.month << "-" << c.day.day);
        EXPECT_EQ(cellValue(change, dayRow(denver, c.day)), c.text);
    }

    // Tromso: the last day with a sunrise follows a longer one; the first day
    // of the polar night has no length to change.
    TablePlace tromso = denver;
    tromso.longitude = "-18.58";
    tromso.latitude = "69.40";
    tromso.zoneEntry = "West European Time (WUT)  +1:00";
    tromso.dst = DstMode::Off;
    const std::optional<std::string> lastDay = cellValue(change, dayRow(tromso, {2026, 11, 27}));
    ASSERT_TRUE(lastDay);
    EXPECT_EQ(lastDay->front(), '-');
    EXPECT_EQ(cellValue(change, dayRow(tromso, {2026, 11, 28})), std::nullopt);
}

// A sunrise a hair west of north is north: "0.0", never "360.0".
TEST(PreciseTable, AzimuthJustWestOfNorthReadsAsNorth) {
    TablePlace place;
    place.longitude = "18.40";
    place.latitude = "76.46";
    place.zoneEntry = "Greenwich Mean Time (GMT)   +0:00";
    place.sky = &preciseSky();
    place.extras = true;
    const DayRow row = dayRow(place, {2026, 8, 20});
    ASSERT_TRUE(row.extras);
    ASSERT_GT(row.extras->sunriseAzimuth, 359.95);
    EXPECT_EQ(cellValue(*findColumn("sunrise_azimuth"), row), "0.0");
}

}  // namespace
}  // namespace crepusk
