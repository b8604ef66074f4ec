// SPDX-License-Identifier: GPL-3.0-or-later
// The fast paths (RiseSetTimes, sunEvent, the short number reader) against
// the traced reference path over large sweeps of inputs: every text must be
// the same, and every number read the same double.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cities/city_file.h"
#include "cities/city_line.h"
#include "civil/zone_table.h"
#include "solar/engine.h"

namespace crepusk {
namespace {

// One input as the driver passes it: longitude and latitude as "[-]D.MM" texts and the zone offset
// given directly as a double, which defaults to 0.
struct Coordinates {
    std::string longitude;
    std::string latitude;
    double zone = 0;
};

// Every place of the shipped catalogue, with the texts the driver builds.
std::vector<Coordinates> cataloguePlaces() {
    // The file is read in binary mode so parseCityFile sees the bytes unchanged; a stream that
    // failed to open yields an empty string here.
    std::ifstream file(CREPUSK_SHIPPED_DATA "/CITIES.TXT", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<Coordinates> places;
    for (const CityEntry& entry : parseCityFile(bytes).entries) {
        const CityFields f = readFixedColumns(entry.dataPart);
        // A zone number of 0 or below gives offset 0; otherwise numbers count from 1, so zone 1
        // reads zoneEntries()[0].
        const int zone = zoneNumberOfCode(f.zoneCode);
        // East longitudes and south latitudes get a leading minus, so west and north stay
        // positive: "E", "151", "13" becomes "-151.13".
        places.push_back({(f.longDir == "E" ? "-" : "") + f.longDeg + "." + f.longMin,
                          (f.latDir == "S" ? "-" : "") + f.latDeg + "." + f.latMin,
                          zone > 0 ? zoneOffsetOf(zoneEntries()[std::size_t(zone - 1)]) : 0});
    }
    return places;
}

// Compares RiseSetTimes and sunEvent with the traced path for one input;
// returns false (after reporting) on the first difference.
bool agreesWithTrace(const Coordinates& c, std::int16_t flag, CivilDate date) {
    // Four results are checked against the trace for each input: both fast texts, and sunEvent for
    // each direction at the official zenith, formatted through formatMinuteOfDay.
    const RiseSetTexts fast = RiseSetTimes(c.longitude, c.latitude, c.zone, flag, date);
    const EnginePreparation prep = prepareEngine(c.longitude, c.latitude, c.zone, flag, date);
    const EventTrace rising = computeEvent(prep, true);
    const EventTrace setting = computeEvent(prep, false);
    const SunEvent events[] = {sunEvent(prep, true, kOfficialZenithCos),
                               sunEvent(prep, false, kOfficialZenithCos)};
    const std::string traced[] = {rising.text, setting.text};
    // All comparisons fold into one flag, so a single report shows both events of a failing input.
    bool same = fast.sunrise == rising.text && fast.sunset == setting.text;
    for (int k = 0; k < 2; ++k) {
        const std::string eventText = events[k].kind == EventKind::Time
                                          ? formatMinuteOfDay(events[k].minuteOfDay)
                                          : std::string("none");
        same = same && eventText == traced[k];
    }
    // The report carries every input, including zone and flag, so the failing case can be rerun
    // alone.
    if (!same) {
        ADD_FAILURE() << "longitude \"" << c.longitude << "\" latitude \"" << c.latitude
                      << "\" zone " << c.zone << " flag " << flag << " " << date.year << "-"
                      << date.month << "-" << date.day << ": fast " << fast.sunrise << " "
                      << fast.sunset << ", traced " << rising.text << " " << setting.text;
    }
    return same;
}

// Daylight saving alternates by day, so each place sees both flag states spread over the whole
// leap year, including day 366.
TEST(EngineFastPath, EveryDayOfALeapYearAtEveryCataloguePlace) {
    const std::vector<Coordinates> places = cataloguePlaces();
    // Requiring more than 400 places keeps an empty or short catalogue read from passing with
    // nothing checked.
    ASSERT_GT(places.size(), 400u);
    int times = 0;
    for (const Coordinates& place : places) {
        for (int day = 1; day <= 366; ++day) {
            const std::int16_t flag = day % 2 == 0 ? -1 : 0;
            // ASSERT stops at the first disagreement instead of reporting each of the many
            // following inputs.
            ASSERT_TRUE(agreesWithTrace(place, flag, dateOfDayOfYear(2024, day)));
            ++times;
        }
    }
    // The count confirms that every place and every day actually ran.
    EXPECT_EQ(times, static_cast<int>(places.size()) * 366);
}

// "[-]D.MM" as the driver builds it.
std::string coordinateText(int degrees, int minutes) {
    // The sign comes from degrees, so zero degrees always reads as north or west: (-151, 13) gives
    // "-151.13", (5, 7) gives "5.07".
    char text[16];
    std::snprintf(text, sizeof text, "%s%d.%02d", degrees < 0 ? "-" : "", std::abs(degrees),
                  minutes);
    return text;
}

TEST(EngineFastPath, AGridOfPlacesFromPoleToPoleEveryThirdDay) {
    // Degrees and minutes as the dialog holds them, up to the polar circles
    // and beyond, with every zone of the table.
    std::vector<Coordinates> grid;
    const auto& zones = zoneEntries();
    std::size_t zone = 0;
    // Latitude runs -90, -83, … 85 and longitude -180, -157, … 165, so rows reach past both polar
    // circles.
    for (int lat = -90; lat <= 90; lat += 7) {
        for (int lon = -180; lon <= 180; lon += 23) {
            const int minutes = (lat * 7 + lon * 3 + 600) % 60;
            // The zone cycles through the table one entry per grid place, so neighbouring places
            // get different zones.
            grid.push_back({coordinateText(lon, minutes), coordinateText(lat, minutes),
                            zoneOffsetOf(zones[zone++ % zones.size()])});
        }
    }
    for (const Coordinates& place : grid) {
        // Every third day of a common year, days 1 to 364, with the daylight-saving flag off.
        for (int day = 1; day <= 365; day += 3) {
            ASSERT_TRUE(agreesWithTrace(place, 0, dateOfDayOfYear(2026, day)));
        }
    }
}

// Each text is tried as both longitude and latitude: 29 texts squared, times 9 zones, 4 dates and
// 2 flags, gives 60552 comparisons, many of them ending in "none".
TEST(EngineFastPath, OddTextsAndValues) {
    const std::string digits400(400, '9');
    const std::vector<std::string> texts = {
        "",
        ".",
        "-",
        "-.",
        "+",
        "W",
        "abc",
        "12abc",
        "1.2.3",
        "-3:30",
        " 40.45",
        ".30",
        "-.30",
        "5.",
        "40.5",
        "89.59",
        "90.00",
        "-90.00",
        "179.59",
        "999.99",
        "0000000000000040.45",     // 18 digits: the general reader
        "40.4512345678901234567",  // seconds and beyond
        "123456789012345",         // 15 digits
        "1234567890123456",        // 16 digits
        "12345678901234567890123",
        digits400,
        std::string("-").append(digits400),
        std::string("0.").append(400, '0').append("1"),
        std::string("1").append(300, '0'),
    };
    // Zones include fractions of an hour, negative zero, huge, infinite and NaN values, so both
    // paths must agree even where the arithmetic overflows.
    const double zones[] = {-5,
                            10,
                            0.44,
                            -3.3,
                            -0.0,
                            1e300,
                            -1e300,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    const CivilDate dates[] = {{2023, 1, 1}, {2023, 3, 21}, {2023, 6, 21}, {2024, 12, 31}};
    for (const std::string& longitude : texts) {
        for (const std::string& latitude : texts) {
            for (double zone : zones) {
                for (const CivilDate& date : dates) {
                    for (std::int16_t flag : {std::int16_t{0}, std::int16_t{-1}}) {
                        ASSERT_TRUE(agreesWithTrace({longitude, latitude, zone}, flag, date));
                    }
                }
            }
        }
    }
}

// Comparing bit patterns makes -0.0 differ from 0.0, which comparing the doubles with == would
// not.
std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Texts are built as sign, whole part, point, fraction and tail: 3 × 10 × 2 × 9 × 6 = 3240 texts.
// The tails test where each reader stops, and the long runs pass 15 and 16 digits.
TEST(EngineFastPath, ShortReaderGivesTheGeneralReadersDouble) {
    std::vector<std::string> texts;
    const char* signs[] = {"", "+", "-"};
    const std::string wholes[] = {"",
                                  "0",
                                  "00",
                                  "7",
                                  "40",
                                  "151",
                                  "000123",
                                  "999999999999999",
                                  "9999999999999999",
                                  std::string(30, '7')};
    const char* points[] = {"", "."};
    const std::string fractions[] = {
        "", "0", "5", "05", "45", "13", "999999", "123456789012345", std::string(25, '3')};
    const char* tails[] = {"", "x", ".", ":30", " 1", "e5"};
    for (const char* sign : signs) {
        for (const std::string& whole : wholes) {
            for (const char* point : points) {
                for (const std::string& fraction : fractions) {
                    for (const char* tail : tails) {
                        std::string text = sign;
                        text.append(whole).append(point).append(fraction).append(tail);
                        texts.push_back(text);
                    }
                }
            }
        }
    }
    // Random digit runs of 1 to 20 digits with the point anywhere.
    std::mt19937 random(20261217);
    // The fixed seed gives the same 200000 texts on every run.
    for (int i = 0; i < 200000; ++i) {
        const int length = 1 + static_cast<int>(random() % 20);
        std::string text = random() % 3 == 0 ? "-" : "";
        // pointAt runs from -1 to length; -1 or length puts no point in the text, and 0 puts it
        // before the first digit.
        const int pointAt = static_cast<int>(random() % static_cast<unsigned>(length + 2)) - 1;
        for (int k = 0; k < length; ++k) {
            if (k == pointAt) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(bitsOf(readLeadingNumber(text)), bitsOf(readLeadingNumberGeneral(text)))
            << "\"" << text << "\"";
    }
}

// DegMinToDecimal as its steps say, with std::floor.
double referenceDegMin(double x) {
    // A negative value is made positive and the sign is put back at the end. Negative zero fails x
    // < 0, so it keeps sign 1.
    double sign = 1;
    double a = x;
    if (x < 0) {
        sign = -1;
        a = -x;
    }
    // The nudge lets whole minutes stored just below their decimal value floor to the right
    // minute. For 40.45: v = 40.45005, d = 40, r = 45.005, m = 45, s ≈ 0.5, giving 40.7501389.
    // This is the half second in the worked example's latitude.
    const double v = a + 0.00005;
    const double d = std::floor(v);
    const double r = (v - d) * 100;
    const double m = std::floor(r);
    const double s = (r - m) * 100;
    return sign * ((m / 60 + d) + s / 3600);
}

TEST(EngineFastPath, DegMinToDecimalFollowsItsStepsBitForBit) {
    std::vector<double> values = {0,
                                  -0.0,
                                  0.3,
                                  -0.3,
                                  40.45,
                                  -151.13,
                                  0.44,
                                  -3.3,
                                  1e15,
                                  4.5e15,
                                  1e16,
                                  -1e300,
                                  1e308,
                                  0.99995,
                                  0.99994999,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> degrees(-1000, 1000);
    for (int i = 0; i < 100000; ++i) {
        const double d = degrees(random);
        values.push_back(d);
        // Values rounded to hundredths are the whole-minute inputs the dialog builds, where the
        // floors of the nudged value decide the result.
        values.push_back(std::round(d * 100) / 100);  // whole minutes, as the dialog gives
    }
    for (double x : values) {
        // The check is bit for bit, so both the operation order and the sign of a zero result must
        // match the reference.
        ASSERT_EQ(bitsOf(DegMinToDecimal(x)), bitsOf(referenceDegMin(x))) << x;
    }
    // NaN is checked apart from the others, because it only has to stay NaN and its bits are not
    // compared.
    EXPECT_TRUE(std::isnan(DegMinToDecimal(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace crepusk
