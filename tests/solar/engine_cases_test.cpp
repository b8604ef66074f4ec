// SPDX-License-Identifier: GPL-3.0-or-later
// Whole computations through RiseSetTimes, the clock texts, and inputs at the
// edges of what the location dialog can hold.
//
// Where the expected times come from: "worked example" rows are the method's
// worked example (6:30a and 5:47p, one hour later with daylight saving); every
// other time was computed once with the reference script
// tests/tools/almanac_reference.py, a second transcription of the method that
// shares no code with the engine, for example
//     python3 tests/tools/almanac_reference.py -151.13 -33.52 10 0 2023-06-21

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "civil/zone_table.h"
#include "solar/engine.h"

namespace crepusk {
namespace {

struct Place {
    std::string longitude;
    std::string latitude;
    double zone;
    std::int16_t flag;
    CivilDate date;
};

RiseSetTexts timesAt(const Place& p) {
    return RiseSetTimes(p.longitude, p.latitude, p.zone, p.flag, p.date);
}

TEST(RiseSetTimes, Cases) {
    struct Case {
        const char* name;
        Place place;
        const char* sunrise;
        const char* sunset;
    };
    const Case cases[] = {
        {"worked example", {"74.00", "40.45", -5, 0, {2023, 3, 1}}, "6:30a", "5:47p"},
        {"worked example with daylight saving",
         {"74.00", "40.45", -5, -1, {2023, 3, 1}},
         "7:30a",
         "6:47p"},
        {"polar day", {"0.00", "78.13", 1, 0, {2023, 6, 21}}, "none", "none"},
        {"polar night", {"0.00", "78.13", 1, 0, {2023, 12, 21}}, "none", "none"},
        {"minute carry", {"-151.13", "-33.52", 10, 0, {2023, 6, 21}}, "7:00a", "4:54p"},
        {"local time wrapped into the day",
         {"150.00", "20.00", 10, 0, {2023, 3, 1}},
         "2:20a",
         "2:05p"},
        {"setting just past the quarter turn",
         {"-11.24", "0.00", 1, 0, {2023, 6, 21}},
         "6:12a",
         "6:20p"},
        {"rising just past the three-quarter turn",
         {"-18.46", "40.00", 0, 0, {2024, 12, 21}},
         "6:04a",
         "3:23p"},
        {"setting just past the three-quarter turn",
         {"161.14", "40.00", 0, 0, {2024, 12, 20}},
         "6:03p",
         "3:23a"},
        {"worked example: 29 February is day 60 like 1 March of a common year",
         {"74.00", "40.45", -5, 0, {2024, 2, 29}},
         "6:30a",
         "5:47p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RiseSetTexts texts = timesAt(c.place);
        EXPECT_EQ(texts.sunrise, c.sunrise);
        EXPECT_EQ(texts.sunset, c.sunset);
    }
}

// Each of these places has an event within a fraction of a second of a
// minute boundary, so putting a more precise value in place of one of the
// rounded constants (a half, quarter or full turn, radians per degree or per
// hour, hours per radian) moves one of its texts by a minute.
TEST(RiseSetTimes, RoundedConstantsDecideTheMinute) {
    struct Case {
        const char* name;
        Place place;
        const char* sunrise;
        const char* sunset;
    };
    const Case cases[] = {
        {"rising in the second quadrant",
         {"-180.48", "-13.06", -8, -1, {2023, 12, 21}},
         "10:27a",
         "11:22p"},
        {"day length and zone correction",
         {"-172.37", "28.31", -5, 0, {2023, 6, 26}},
         "12:34p",
         "2:31a"},
        {"hours per radian", {"-169.12", "-60.10", 0, -1, {2023, 6, 1}}, "10:30p", "4:52a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RiseSetTexts texts = timesAt(c.place);
        EXPECT_EQ(texts.sunrise, c.sunrise);
        EXPECT_EQ(texts.sunset, c.sunset);
    }
}

// Only the day of the year counts, not the year or the date as such.
TEST(RiseSetTimes, OnlyTheDayNumberCounts) {
    struct Case {
        const char* name;
        CivilDate date;
        CivilDate sameDay;
        int n;
    };
    const Case cases[] = {
        {"1 January", {2023, 1, 1}, {2024, 1, 1}, 1},
        {"1 March of a leap year", {2024, 3, 1}, {2023, 3, 2}, 61},
        {"31 December of a common year", {2023, 12, 31}, {2024, 12, 30}, 365},
        {"31 December of a leap year", {2024, 12, 31}, {2000, 12, 31}, 366},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prepareEngine("74.00", "40.45", -5, 0, c.date).n, c.n);
        const RiseSetTexts a = RiseSetTimes("74.00", "40.45", -5, 0, c.date);
        const RiseSetTexts b = RiseSetTimes("74.00", "40.45", -5, 0, c.sameDay);
        EXPECT_EQ(a.sunrise, b.sunrise);
        EXPECT_EQ(a.sunset, b.sunset);
    }
    EXPECT_NE(RiseSetTimes("74.00", "40.45", -5, 0, {2024, 3, 1}).sunrise,
              RiseSetTimes("74.00", "40.45", -5, 0, {2023, 3, 1}).sunrise);
}

TEST(RiseSetTimes, CoordinateTexts) {
    constexpr double kRadiansPerDegree = 0.0174533;
    const auto latitudeOf = [](std::string_view text) {
        return prepareEngine("74.00", text, -5, 0, {2023, 3, 1}).phi;
    };
    // The sign belongs to the whole value.
    EXPECT_NEAR(latitudeOf("-0.30"), -0.5001389 * kRadiansPerDegree, 1e-9);
    EXPECT_EQ(latitudeOf("-0.30"), -latitudeOf("0.30"));
    // The first two decimals are minutes: 40.5 is 40°50′.
    EXPECT_EQ(latitudeOf("40.5"), latitudeOf("40.50"));
    EXPECT_NEAR(latitudeOf("40.5"), 40.8334722 * kRadiansPerDegree, 1e-9);
    // Texts without digits read as 0.
    for (const char* empty : {"", ".", "-.", "S"}) {
        SCOPED_TRACE(empty);
        EXPECT_EQ(latitudeOf(empty), latitudeOf("0"));
    }
    EXPECT_NEAR(prepareEngine("-151.13", "0", 0, 0, {2023, 1, 1}).lambda,
                -151.2168056 * kRadiansPerDegree, 1e-9);
}

TEST(FormatPackedTime, TwelveHourClock) {
    struct Case {
        double packed;
        const char* text;
    };
    const Case cases[] = {
        {0, "12:00a"},          {0.30, "12:30a"},   {6.30, "6:30a"},     {11.59, "11:59a"},
        {12, "12:00p"},         {12.05, "12:05p"},  {13, "1:00p"},       {17.47, "5:47p"},
        {23.59, "11:59p"},      {24, "12:00a"},     {24.3, "12:30a"},    {9.6, "10:00a"},
        {6.7, "7:10a"},         {-1, "11:00p"},     {48.01, "12:01a"},   {1e300, "12:00a"},
        {std::nan(""), "none"}, {HUGE_VAL, "none"}, {-HUGE_VAL, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(formatPackedTime(c.packed), c.text);
    }
}

bool isClockText(const std::string& text) {
    static const std::regex clock("^(1[0-2]|[1-9]):[0-5][0-9][ap]$");
    return std::regex_match(text, clock);
}

// Inputs that no well-behaved caller passes, but that must still give texts.
TEST(RiseSetTimes, ExtremeInputsGiveTexts) {
    const std::string digits400 = "1" + std::string(400, '0');
    const std::string digits300 = "1" + std::string(300, '0');
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    enum class Expect { Clock, None, Either };
    struct Case {
        const char* name;
        Place place;
        Expect texts;
    };
    const Case cases[] = {
        {"empty texts", {"", "", 0, 0, {2023, 3, 1}}, Expect::Clock},
        {"lone points", {".", "-.", 0, 0, {2023, 3, 1}}, Expect::Clock},
        {"largest dialog values", {"999.99", "99.99", 13, -1, {2024, 12, 31}}, Expect::Either},
        {"largest dialog values, east and south",
         {"-999.99", "-99.99", -11, 0, {2024, 1, 1}},
         Expect::Either},
        {"huge longitude", {digits300, "40.45", -5, 0, {2023, 3, 1}}, Expect::Clock},
        {"huge latitude", {"74.00", digits300, -5, 0, {2023, 3, 1}}, Expect::Either},
        {"longitude beyond double range", {digits400, "40.45", -5, 0, {2023, 3, 1}}, Expect::None},
        {"latitude beyond double range",
         {"74.00", "-" + digits400, -5, 0, {2023, 3, 1}},
         Expect::None},
        {"zone not a number", {"74.00", "40.45", nan, 0, {2023, 3, 1}}, Expect::None},
        {"infinite zone", {"74.00", "40.45", -inf, 0, {2023, 3, 1}}, Expect::None},
        {"huge zone", {"74.00", "40.45", 1e300, 0, {2023, 3, 1}}, Expect::Clock},
        {"odd flags", {"74.00", "40.45", -5, INT16_MIN, {2023, 3, 1}}, Expect::Clock},
        {"date fields out of range", {"74.00", "40.45", -5, 0, {INT_MIN, 0, 99}}, Expect::Clock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RiseSetTexts texts = timesAt(c.place);
        for (const std::string& text : {texts.sunrise, texts.sunset}) {
            const bool clock = isClockText(text);
            EXPECT_TRUE(clock || text == "none") << text;
            if (c.texts == Expect::Clock) {
                EXPECT_TRUE(clock) << text;
            } else if (c.texts == Expect::None) {
                EXPECT_EQ(text, "none");
            }
        }
    }
}

// Every input that the location dialog can build: up to three degree digits
// of longitude and two of latitude, up to two minute digits, either
// direction, each zone of the table (or none), either daylight-saving state,
// any day of the year.
TEST(RiseSetTimes, SweepOfDialogInputsGivesWellFormedTexts) {
    const std::vector<std::string> minuteTexts = {"", "0", "5", "00", "07", "30", "59", "99"};
    std::vector<double> zones;
    for (const std::string_view entry : zoneEntries()) {
        zones.push_back(zoneOffsetOf(entry));
    }
    zones.push_back(zoneOffsetOf(""));

    std::set<std::string> texts;
    std::size_t call = 0;
    for (int longitude = -999; longitude <= 999; longitude += 7) {
        for (int latitude = -99; latitude <= 99; ++latitude) {
            ++call;
            const std::string& lonMinutes = minuteTexts[call % minuteTexts.size()];
            const std::string& latMinutes = minuteTexts[(call / 3) % minuteTexts.size()];
            const std::string lonDegrees =
                longitude == 0 && call % 2 == 0 ? "" : std::to_string(std::abs(longitude));
            const std::string latDegrees = std::to_string(std::abs(latitude));
            const std::string lonText = (longitude < 0 ? "-" : "") + lonDegrees + "." + lonMinutes;
            const bool south = latitude < 0 || (latitude == 0 && call % 2 == 0);
            const std::string latText = (south ? "-" : "") + latDegrees + "." + latMinutes;
            const double zone = zones[call % zones.size()];
            const std::int16_t flag = call % 2 == 0 ? 0 : -1;
            const CivilDate date = dateOfDayOfYear(2024, 1 + static_cast<int>((call * 37) % 366));

            const RiseSetTexts result = RiseSetTimes(lonText, latText, zone, flag, date);
            if (std::abs(latitude) <= 60) {
                // Below 60° the sun rises and sets every day of the year.
                ASSERT_NE(result.sunrise, "none") << lonText << " " << latText;
                ASSERT_NE(result.sunset, "none") << lonText << " " << latText;
            }
            texts.insert(result.sunrise);
            texts.insert(result.sunset);
        }
    }
    EXPECT_TRUE(texts.contains("none"));
    for (const std::string& text : texts) {
        if (text != "none") {
            EXPECT_TRUE(isClockText(text)) << text;
        }
    }
}

}  // namespace
}  // namespace crepusk
