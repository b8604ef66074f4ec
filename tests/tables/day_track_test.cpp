// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of the sun and the moon at a moment, the shadow, and a body's
// track through a day, switch days and polar days included.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "civil/zone_table.h"
#include "moon/lunar_position.h"
#include "sky/compass_point.h"
#include "sky/refraction.h"
#include "sky/sky_frame.h"
#include "solar/solar_position.h"
#include "tables/day_track.h"
#include "tables/table_text.h"

namespace crepusk {
namespace {

TablePlace place(std::string longitude, std::string latitude, std::string_view code, DstMode dst) {
    return {"Test",
            std::move(longitude),
            std::move(latitude),
            std::string(zoneEntries()[static_cast<std::size_t>(zoneNumberOfCode(code) - 1)]),
            dst,
            nullptr};
}

const TablePlace kNewYork = place("74.00", "40.45", "EST", DstMode::Auto);
const TablePlace kLongyearbyen = place("-15.38", "78.13", "WUT", DstMode::Off);

std::int64_t utcOf(CivilDate date, int hour, int minute) {
    return daysSinceEpoch(date) * kSecondsPerDay + hour * 3600 + minute * 60;
}

std::string clockOf(const TrackRow& row) {
    const std::int64_t local = row.utcSeconds + row.utcOffsetMinutes * 60;
    return clockText(static_cast<int>((local - epochDayOf(local) * kSecondsPerDay) / 60));
}

// Meeus, Example 25.a: 1992 October 13.0 TD, the sun's apparent right
// ascension 198.38083 and declination -7.78507 degrees. Seen from the point
// under it the sun stands at the zenith; from a point on the equator a
// quarter turn west of that, on the horizon in the east-south-east
// (azimuth 90 less the declination's tilt).
TEST(BodyPosition, SunOfMeeusExample25a) {
    const double jd = 2448908.5 - deltaTSecondsAt(2448908.5) / 86400;
    const double gast = apparentSiderealDegrees(jd);
    const double raDeg = 198.38083, decDeg = -7.78507;
    const GeoPoint under{decDeg, std::remainder(raDeg - gast, 360.0)};
    const BodyPosition zenith = bodyPositionAt(Body::Sun, jd, under);
    EXPECT_NEAR(zenith.geometricAltitude, 90.0, 0.01);
    EXPECT_NEAR(zenith.altitude, 90.0, 0.01);

    const GeoPoint west{0, std::remainder(raDeg - gast - 90, 360.0)};
    const BodyPosition rising = bodyPositionAt(Body::Sun, jd, west);
    EXPECT_NEAR(rising.geometricAltitude, 0.0, 0.01);
    EXPECT_NEAR(rising.azimuth, 90 - decDeg, 0.01);
    EXPECT_EQ(compassPoint(rising.azimuth), "E");
    // Refraction lifts it by Saemundsson's 29 minutes at the horizon.
    EXPECT_NEAR(rising.altitude - rising.geometricAltitude, 0.483, 0.005);
}

// Meeus, Example 47.a: 1992 April 12, 0h TD, the moon at right ascension
// 134.688470 and declination 13.768368 degrees, 368409.7 km away. From a
// point of the equator where the moon's centre stands on the geocentric
// horizon, the topocentric moon is lower by its horizontal parallax,
// asin(6378.14 / 368409.7) = 0.99199 degree (Meeus ch. 40).
TEST(BodyPosition, MoonOfMeeusExample47aWithItsParallax) {
    const double jd = 2448724.5 - deltaTSecondsAt(2448724.5) / 86400;
    const MoonPlace moon = moonPlaceAt(jd);
    EXPECT_NEAR(moon.rightAscension * 180 / std::numbers::pi, 134.688470, 1e-4);
    EXPECT_NEAR(moon.declination * 180 / std::numbers::pi, 13.768368, 1e-4);
    const double gast = apparentSiderealDegrees(jd);
    const GeoPoint horizon{0, std::remainder(134.688470 - gast + 90, 360.0)};
    const BodyPosition seen = bodyPositionAt(Body::Moon, jd, horizon);
    EXPECT_NEAR(seen.geometricAltitude, -0.99199, 0.002);
    EXPECT_NEAR(seen.azimuth, 360 - (90 - 13.768368), 0.05);  // setting in the west-north-west
    EXPECT_EQ(compassPoint(seen.azimuth), "WNW");
    EXPECT_NEAR(seen.altitude - seen.geometricAltitude, 0.333, 0.002);
}

TEST(BodyPosition, NotANumberPlaceGivesNotANumber) {
    const BodyPosition p = bodyPositionAt(Body::Moon, 2451545.0, {std::nan(""), 0});
    EXPECT_TRUE(std::isnan(p.altitude) && std::isnan(p.azimuth));
    EXPECT_EQ(compassPoint(p.azimuth), "");
}

TEST(Refraction, SaemundssonAtItsFamiliarAltitudes) {
    const struct {
        const char* name;
        double altitude, arcMinutes;
    } cases[] = {{"horizon", 0, 28.99},
                 {"ten", 10, 5.41},
                 {"forty-five", 45, 1.015},
                 {"zenith", 90, 0},
                 {"nadir", -90, 0},
                 {"far below", -10, 1.96},
                 {"not a number", std::nan(""), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(standardRefraction(c.altitude) * 60, c.arcMinutes, 0.02);
    }
    // The two formulas meet where they hand over: no step in a day's altitudes.
    EXPECT_NEAR(standardRefraction(-0.5751), standardRefraction(-0.5749), 0.001);
}

TEST(CompassPoint, SixteenPointsAndTheirEdges) {
    const struct {
        double azimuth;
        const char* point;
    } cases[] = {{0, "N"},     {11.24, "N"},   {11.25, "NNE"},  {90, "E"},
                 {180, "S"},   {247.5, "WSW"}, {258.74, "WSW"}, {348.75, "N"},
                 {359.9, "N"}, {-22.5, "NNW"}, {720 + 45, "NE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.azimuth);
        EXPECT_EQ(compassPoint(c.azimuth), c.point);
    }
}

TEST(Shadow, LengthAtNoonAndNoneAtTheHorizon) {
    EXPECT_NEAR(*shadowLength(1, 45), 1.0, 1e-12);
    EXPECT_NEAR(*shadowLength(2.5, 30), 2.5 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(*shadowLength(1, 90), 0.0, 1e-12);
    EXPECT_FALSE(shadowLength(1, 0));
    EXPECT_FALSE(shadowLength(1, -3));
    EXPECT_FALSE(shadowLength(0, 40));
    EXPECT_FALSE(shadowLength(1, std::nan("")));

    // New York at noon on the winter solstice: the shadow of a 2 m fence is
    // 2 / tan(altitude) and about 2.9 times its height.
    TrackOptions options{Body::Sun, 10, 2.0, false};
    const TrackRow noon = positionRow(kNewYork, utcOf({2026, 12, 21}, 17, 0), options);
    ASSERT_TRUE(noon.shadow);
    EXPECT_NEAR(*noon.shadow, 2 / std::tan(noon.position.altitude * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(noon.position.altitude, 90 - 40.75 - 23.44, 0.3);
    const TrackRow night = positionRow(kNewYork, utcOf({2026, 12, 21}, 5, 0), options);
    EXPECT_FALSE(night.shadow);
}

TEST(DayTrack, PolarDayHasNoRiseNorSet) {
    const std::vector<TrackRow> rows =
        dayTrack(kLongyearbyen, {2026, 6, 21}, {Body::Sun, 30, 1.0, false});
    int transits = 0;
    for (const TrackRow& row : rows) {
        EXPECT_NE(row.mark, TrackMark::Rise);
        EXPECT_NE(row.mark, TrackMark::Set);
        transits += row.mark == TrackMark::Transit;
        EXPECT_GT(row.position.altitude, 10);
        EXPECT_TRUE(row.shadow);
    }
    EXPECT_EQ(transits, 1);
    EXPECT_EQ(rows.size(), 48u + 1);
}

// Steps of an hour on the days the clock goes forward and back in New York.
TEST(DayTrack, SwitchDaysHave23And25Hours) {
    const struct {
        const char* name;
        CivilDate date;
        std::size_t steps;
        std::vector<std::string> firstClocks;
        std::vector<std::string> firstOffsets;
    } cases[] = {
        {"forward",
         {2026, 3, 8},
         23,
         {"00:00", "01:00", "03:00", "04:00"},
         {"-05:00", "-05:00", "-04:00", "-04:00"}},
        {"back",
         {2026, 11, 1},
         25,
         {"00:00", "01:00", "01:00", "02:00"},
         {"-04:00", "-04:00", "-05:00", "-05:00"}},
        {"plain",
         {2026, 6, 1},
         24,
         {"00:00", "01:00", "02:00", "03:00"},
         {"-04:00", "-04:00", "-04:00", "-04:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TrackRow> steps;
        for (const TrackRow& row : dayTrack(kNewYork, c.date, {Body::Sun, 60, 1.0, false})) {
            if (row.mark == TrackMark::None) steps.push_back(row);
        }
        ASSERT_EQ(steps.size(), c.steps);
        for (std::size_t i = 0; i < c.firstClocks.size(); ++i) {
            EXPECT_EQ(clockOf(steps[i]), c.firstClocks[i]) << i;
            EXPECT_EQ(utcOffsetText(steps[i].utcOffsetMinutes), c.firstOffsets[i]) << i;
        }
        EXPECT_EQ(clockOf(steps.back()), "23:00");
        for (std::size_t i = 1; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].utcSeconds - steps[i - 1].utcSeconds, 3600);
        }
    }
    // A clock reading in the skipped hour is read on the clock before the
    // switch; one in the hour shown twice is its first.
    const std::int64_t skipped = momentOfReading(kNewYork, {{2026, 3, 8}, 2 * 3600 + 1800, {}});
    EXPECT_EQ(skipped, utcOf({2026, 3, 8}, 7, 30));
    const std::int64_t twice = momentOfReading(kNewYork, {{2026, 11, 1}, 3600 + 1800, {}});
    EXPECT_EQ(twice, utcOf({2026, 11, 1}, 5, 30));
    EXPECT_EQ(clockAt(kNewYork, skipped).offsetMinutes, -240);
    EXPECT_EQ(clockAt(kNewYork, twice).offsetMinutes, -240);
    EXPECT_EQ(clockAt(kNewYork, twice + 3600).offsetMinutes, -300);
    EXPECT_EQ(momentOfReading(kNewYork, {{2026, 11, 1}, 1800, -300}), utcOf({2026, 11, 1}, 5, 30));
}

TEST(DayTrack, StepThatDoesNotDivideTheDay) {
    const std::vector<TrackRow> rows = dayTrack(kNewYork, {2026, 6, 1}, {Body::Sun, 7, 1.0, false});
    std::vector<TrackRow> steps;
    for (const TrackRow& row : rows) {
        if (row.mark == TrackMark::None) steps.push_back(row);
    }
    ASSERT_EQ(steps.size(), 206u);  // 0, 7, ... 1435 minutes
    EXPECT_EQ(clockOf(steps.back()), "23:55");
    // Out-of-range steps are brought to the nearer end.
    EXPECT_EQ(dayTrack(kNewYork, {2026, 6, 1}, {Body::Sun, 0, 1.0, false}).size(), 1440u + 3);
    EXPECT_EQ(dayTrack(kNewYork, {2026, 6, 1}, {Body::Sun, 600, 1.0, false}).size(), 24u + 3);
}

// The rows' positions are the position at their moment; sunrise and sunset
// are the day table's, with the sun's centre near 50' below the horizon.
TEST(DayTrack, RowsAgreeWithPositionAtAMomentAndTheTable) {
    const std::vector<TrackRow> rows =
        dayTrack(kNewYork, {2026, 12, 21}, {Body::Sun, 5, 1.0, false});
    std::vector<TrackMark> marks;
    for (const TrackRow& row : rows) {
        const TrackRow alone = positionRow(kNewYork, row.utcSeconds, {Body::Sun, 5, 1.0, false});
        ASSERT_NEAR(row.position.geometricAltitude, alone.position.geometricAltitude, 1e-4);
        ASSERT_NEAR(row.position.azimuth, alone.position.azimuth, 1e-4);
        ASSERT_EQ(row.shadow.has_value(), alone.shadow.has_value());
        if (row.shadow) {
            // Relative: a shadow kilometres long near sunrise moves with a hair of altitude.
            ASSERT_NEAR(*row.shadow, *alone.shadow, 1e-6 + *alone.shadow * 1e-4);
        }
        EXPECT_EQ(row.utcOffsetMinutes, -300);
        if (row.mark == TrackMark::None) continue;
        marks.push_back(row.mark);
        if (row.mark == TrackMark::Transit) {
            EXPECT_NEAR(row.position.azimuth, 180, 0.15);
        } else {
            EXPECT_NEAR(row.position.geometricAltitude, -0.83, 0.15);
        }
    }
    EXPECT_EQ(marks, (std::vector{TrackMark::Rise, TrackMark::Transit, TrackMark::Set}));
    const DayRow table = dayRow(kNewYork, {2026, 12, 21});
    for (const TrackRow& row : rows) {
        if (row.mark == TrackMark::Rise) {
            EXPECT_EQ(clockOf(row), clockText(table.sunrise.minuteOfDay));
        } else if (row.mark == TrackMark::Set) {
            EXPECT_EQ(clockOf(row), clockText(table.sunset.minuteOfDay));
        }
    }
}

TEST(DayTrack, MoonRowsAndEvents) {
    const TrackOptions options{Body::Moon, 60, 1.0, false};
    const std::vector<TrackRow> rows = dayTrack(kNewYork, {2026, 6, 1}, options);
    int events = 0;
    for (const TrackRow& row : rows) {
        EXPECT_FALSE(row.shadow);
        const TrackRow alone = positionRow(kNewYork, row.utcSeconds, options);
        EXPECT_DOUBLE_EQ(row.position.altitude, alone.position.altitude);
        if (row.mark == TrackMark::Rise || row.mark == TrackMark::Set) {
            ++events;
            // The upper limb 34' below the horizon: the centre about 50' below.
            EXPECT_NEAR(row.position.geometricAltitude, -0.83, 0.25);
        }
    }
    EXPECT_GE(events, 1);
}

}  // namespace
}  // namespace crepusk
