// SPDX-License-Identifier: GPL-3.0-or-later
// The days on which the sun or the moon rises, sets or crosses an altitude
// in a chosen direction, and the bearing from one place to another.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "civil/zone_table.h"
#include "moon/lunar_position.h"
#include "moon/moon_sky.h"
#include "sky/bearing.h"
#include "tables/azimuth_search.h"
#include "tables/moment.h"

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

const TablePlace kNewYork = place("73.59", "40.45", "EST", DstMode::Auto);
const TablePlace kSydney = place("-151.13", "-33.52", "E10", DstMode::Off);
const TablePlace kLongyearbyen = place("-15.38", "78.13", "WUT", DstMode::Off);

AzimuthQuery query(Body body, double azimuth, CrossingChoice event, CivilDate first,
                   CivilDate last) {
    AzimuthQuery q;
    q.body = body;
    q.azimuthDeg = azimuth;
    q.event = event;
    q.first = first;
    q.last = last;
    return q;
}

// Runs of consecutive days, as [first, last] day numbers.
std::vector<std::pair<std::int64_t, std::int64_t>> windowsOf(
    const std::vector<AzimuthMatch>& matches) {
    std::vector<std::pair<std::int64_t, std::int64_t>> windows;
    for (const AzimuthMatch& m : matches) {
        const std::int64_t day = daysSinceEpoch(m.date);
        if (!windows.empty() && day - windows.back().second <= 1) {
            windows.back().second = day;
        } else {
            windows.push_back({day, day});
        }
    }
    return windows;
}

// A street whose line the setting (or rising) sun follows twice a year: the
// sun comes to that azimuth on its way toward the solstice and again on its
// way back, so the two windows of days lie either side of the solstice at
// the same distance from it.
TEST(AzimuthSearch, StreetAlignedTwiceAYearAboutTheSolstice) {
    struct Case {
        const char* name;
        const TablePlace* place;
        double azimuth;
        CrossingChoice event;
        CivilDate first, last, solstice;
        CivilDate window1, window2;  // a day inside each window
    };
    const Case cases[] = {
        {"NewYorkStreetGridAtSunset",
         &kNewYork,
         299,
         CrossingChoice::Set,
         {2027, 1, 1},
         {2027, 12, 31},
         {2027, 6, 21},
         {2027, 5, 25},
         {2027, 7, 17}},
        {"NewYorkStreetGridAtSunrise",
         &kNewYork,
         119,
         CrossingChoice::Rise,
         {2027, 7, 1},
         {2028, 6, 30},
         {2027, 12, 22},
         {2027, 12, 4},
         {2028, 1, 8}},
        {"SydneySouthOfWestAtSunset",
         &kSydney,
         245,
         CrossingChoice::Set,
         {2027, 7, 1},
         {2028, 6, 30},
         {2027, 12, 22},
         {2027, 11, 22},
         {2028, 1, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<AzimuthMatch> matches =
            findAzimuthDates(*c.place, query(Body::Sun, c.azimuth, c.event, c.first, c.last));
        const auto windows = windowsOf(matches);
        ASSERT_EQ(windows.size(), 2u);
        for (const AzimuthMatch& m : matches) {
            EXPECT_EQ(m.event, c.event == CrossingChoice::Set ? TrackMark::Set : TrackMark::Rise);
            EXPECT_LE(std::fabs(std::remainder(m.position.azimuth - c.azimuth, 360.0)), 1.0);
            EXPECT_NEAR(m.position.geometricAltitude, -50.0 / 60, 0.001);
            EXPECT_FALSE(m.illumination.has_value());
        }
        for (const auto& [index, day] : {std::pair{0, c.window1}, std::pair{1, c.window2}}) {
            EXPECT_LE(windows[index].first, daysSinceEpoch(day));
            EXPECT_GE(windows[index].second, daysSinceEpoch(day));
        }
        // Symmetric about the solstice within a day or two: the sun's pace
        // north and south differs a little with the earth's orbit.
        const double middle1 = (windows[0].first + windows[0].second) / 2.0;
        const double middle2 = (windows[1].first + windows[1].second) / 2.0;
        EXPECT_NEAR((middle1 + middle2) / 2, static_cast<double>(daysSinceEpoch(c.solstice)), 2.5);
    }
}

// At New York the setting sun stays between about 238 and 302 degrees.
TEST(AzimuthSearch, DirectionNeverReachedHasNoMatch) {
    const struct {
        const char* name;
        double azimuth;
        CrossingChoice event;
    } cases[] = {{"SunsetDueSouth", 180, CrossingChoice::Set},
                 {"SunriseDueWest", 270, CrossingChoice::Rise},
                 {"SunsetBeyondTheSolstice", 305, CrossingChoice::Set}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(findAzimuthDates(kNewYork, query(Body::Sun, c.azimuth, c.event, {2027, 1, 1},
                                                     {2027, 12, 31}))
                        .empty());
    }
}

// Beyond the polar circle the sun rises and sets near north only in the
// days before the midnight sun begins and after it ends, near south only
// before and after the polar night, and not at all in between. The first
// crossings come far from the meridian (at 78 degrees north the sun's
// first rise after the polar night is at about 168 degrees), and the
// matches near north lie either side of 0 degrees.
TEST(AzimuthSearch, PolarPlaceNearTheEdgesOfThePolarDayAndNight) {
    const struct {
        const char* name;
        double azimuth, tolerance;
        int month1, month2;
    } cases[] = {{"NearNorthAroundTheMidnightSun", 0, 13, 4, 8},
                 {"NearSouthAroundThePolarNight", 180, 15, 2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AzimuthQuery q =
            query(Body::Sun, c.azimuth, CrossingChoice::Any, {2027, 1, 1}, {2027, 12, 31});
        q.toleranceDeg = c.tolerance;
        const std::vector<AzimuthMatch> matches = findAzimuthDates(kLongyearbyen, q);
        ASSERT_GE(matches.size(), 3u);
        bool west = false, east = false;
        for (const AzimuthMatch& m : matches) {
            SCOPED_TRACE(m.date.month * 100 + m.date.day);
            EXPECT_TRUE(m.date.month == c.month1 || m.date.month == c.month2);
            EXPECT_LE(std::fabs(std::remainder(m.position.azimuth - c.azimuth, 360.0)),
                      c.tolerance);
            west = west || std::remainder(m.position.azimuth - c.azimuth, 360.0) > 0;
            east = east || std::remainder(m.position.azimuth - c.azimuth, 360.0) < 0;
        }
        EXPECT_TRUE(west && east);
    }
}

// An altitude in place of rising and setting: the centre crosses it, as the
// full theory has the sun a minute before and after.
TEST(AzimuthSearch, AltitudeCrossingAtAnAzimuth) {
    AzimuthQuery q = query(Body::Sun, 265, CrossingChoice::Set, {2027, 1, 1}, {2027, 12, 31});
    q.altitudeDeg = 25;
    q.toleranceDeg = 2;
    const std::vector<AzimuthMatch> matches = findAzimuthDates(kNewYork, q);
    ASSERT_EQ(windowsOf(matches).size(), 2u);
    const GeoPoint point = geoPointOf(kNewYork);
    for (const AzimuthMatch& m : matches) {
        EXPECT_EQ(m.event, TrackMark::Set);
        EXPECT_NEAR(m.position.geometricAltitude, 25, 0.001);
        const double jd = julianDayOfUtcSeconds(m.utcSeconds);
        EXPECT_GT(bodyPositionAt(Body::Sun, jd - 1.0 / 1440, point).geometricAltitude, 25);
        EXPECT_LT(bodyPositionAt(Body::Sun, jd + 1.0 / 1440, point).geometricAltitude, 25);
    }
}

// The moon's matches against a search of every minute with the same
// definitions (the upper limb, seen from the place, 34' below the horizon):
// the same crossings, to the minute, with the same azimuths.
TEST(AzimuthSearch, MoonAgreesWithASearchOfEveryMinute) {
    const TablePlace& at = kNewYork;
    const GeoPoint point = geoPointOf(at);
    const MoonObserver observer(point.latitudeDeg, point.longitudeEastDeg);
    AzimuthQuery q = query(Body::Moon, 100, CrossingChoice::Any, {2027, 3, 1}, {2027, 4, 30});
    q.toleranceDeg = 20;
    const std::int64_t start = dayTimeline(at, q.first).startUtc;
    const std::int64_t end = dayTimeline(at, q.last).endUtc;
    const auto limb = [&](std::int64_t t) {
        const double jd = julianDayOfUtcSeconds(t);
        const MoonPlace moon = moonPlaceAt(jd);
        const MoonObserver::Seen seen = observer.see(moon.rightAscension, moon.declination,
                                                     moon.distance, apparentSiderealDegrees(jd));
        return seen.altitude + seen.semidiameter - kMoonriseAltitude;
    };
    std::vector<std::int64_t> expected;
    double previous = limb(start);
    for (std::int64_t t = start + 60; t < end; t += 60) {
        const double now = limb(t);
        if ((previous < 0) != (now < 0)) {
            const std::int64_t moment = t - 60 + std::llround(60 * previous / (previous - now));
            const double azimuth =
                bodyPositionAt(Body::Moon, julianDayOfUtcSeconds(moment), point).azimuth;
            if (azimuthWithin(azimuth, q.azimuthDeg, q.toleranceDeg)) expected.push_back(moment);
        }
        previous = now;
    }
    const std::vector<AzimuthMatch> found = findAzimuthDates(at, q);
    ASSERT_GE(expected.size(), 4u);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(found[i].utcSeconds), static_cast<double>(expected[i]), 5);
        EXPECT_EQ(found[i].event, TrackMark::Rise) << "the moon rises in the east";
        ASSERT_TRUE(found[i].illumination.has_value());
        EXPECT_FALSE(found[i].phase.empty());
    }

    // At least 95% illuminated: only the risings near full moon, all of
    // them in the list above.
    q.minIllumination = 0.95;
    const std::vector<AzimuthMatch> full = findAzimuthDates(at, q);
    ASSERT_FALSE(full.empty());
    EXPECT_LT(full.size(), found.size());
    for (const AzimuthMatch& m : full) EXPECT_GE(*m.illumination, 0.95);
}

TEST(AzimuthSearch, RejectedQueriesFindNothing) {
    const AzimuthQuery good =
        query(Body::Sun, 299, CrossingChoice::Set, {2027, 1, 1}, {2027, 12, 31});
    ASSERT_FALSE(findAzimuthDates(kNewYork, good).empty());
    const struct {
        const char* name;
        void (*spoil)(AzimuthQuery&);
    } cases[] = {
        {"ZeroTolerance", [](AzimuthQuery& q) { q.toleranceDeg = 0; }},
        {"ToleranceOver45", [](AzimuthQuery& q) { q.toleranceDeg = 45.5; }},
        {"AzimuthNotANumber", [](AzimuthQuery& q) { q.azimuthDeg = std::nan(""); }},
        {"FirstAfterLast", [](AzimuthQuery& q) { std::swap(q.first, q.last); }},
        {"OverAHundredYears",
         [](AzimuthQuery& q) {
             q.last = {2127, 1, 2};
         }},
        {"AltitudeBeyondTheZenith", [](AzimuthQuery& q) { q.altitudeDeg = 91; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AzimuthQuery q = good;
        c.spoil(q);
        EXPECT_TRUE(findAzimuthDates(kNewYork, q).empty());
    }
    // A coordinate too long for a double is not a number.
    EXPECT_TRUE(findAzimuthDates(place(std::string(400, '9'), "40.45", "EST", DstMode::Auto), good)
                    .empty());
}

TEST(Bearing, InitialGreatCircleBearing) {
    const struct {
        const char* name;
        EarthPoint from, to;
        double bearing;
    } cases[] = {
        {"DueNorth", {40, -74}, {41, -74}, 0},
        {"DueSouth", {40, -74}, {-10, -74}, 180},
        {"DueEastOnTheEquator", {0, 10}, {0, 20}, 90},
        {"EastAcrossTheDateLine", {0, 179.5}, {0, -179.5}, 90},
        {"WestAcrossTheDateLine", {0, -179.5}, {0, 179.5}, 270},
        // Off the equator the great circle to a point west of south-west
        // sets out north of west (the bearing the navigators' tables give).
        {"ParisToNewYork", {48.8566, 2.3522}, {40.7128, -74.006}, 291.79},
        {"ManhattanStreetToTheRiver", {40.7580, -73.9855}, {40.7670, -74.0085}, 297.33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> bearing = initialBearingDeg(c.from, c.to);
        ASSERT_TRUE(bearing.has_value());
        EXPECT_NEAR(*bearing, c.bearing, 0.02);
    }
    EXPECT_NEAR(greatCircleKm({0, 0}, {0, 1}), 111.195, 0.01);
    EXPECT_FALSE(initialBearingDeg({40, -74}, {40, -74}));
    EXPECT_FALSE(initialBearingDeg({40, -74}, {40, 286}));   // the same point, written otherwise
    EXPECT_FALSE(initialBearingDeg({40, -74}, {-40, 106}));  // the antipode
    EXPECT_FALSE(initialBearingDeg({std::nan(""), 0}, {1, 1}));
    EXPECT_FALSE(initialBearingDeg({91, 0}, {1, 1}));
}

}  // namespace
}  // namespace crepusk
