// SPDX-License-Identifier: GPL-3.0-or-later
// A city line as a table's place: the engine texts the window builds when it
// applies the city, and its times for every shipped city on one day.

#include "tables/city_place.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cities/city_file.h"
#include "civil/zone_table.h"

namespace crepusk {
namespace {

TEST(CityPlace, FixedColumnsAsTheWindowReadsThem) {
    const struct {
        const char* name;
        const char* line;
        const char* longitude;
        const char* latitude;
        const char* zoneCode;
        DstMode dst;
    } cases[] = {
        {"Denver", "Denver\tCO\tN39 44 W104 59 MST Y \tXXX\tD", "104.59", "39.44", "MST",
         DstMode::Auto},
        {"south and east", "Sydney\tAU\tS33 52 E151 13 EAT N \tAUS\tA", "-151.13", "-33.52", "EAT",
         DstMode::Off},
        {"lower-case y is not Y", "X\tY\tN10 00 W010 00 GMT y \tXXX\tD", "010.00", "10.00", "GMT",
         DstMode::Off},
        // The window's boxes hold "5 ", which is not one character.
        {"a blank in the minutes is kept", "X\tY\tN10 5  W010 7  GMT N \tXXX\tD", "010.7 ", "10.5 ",
         "GMT", DstMode::Off},
        {"one-digit minutes are minutes", "X\tY\tN10 5", ".", "10.05", "BST", DstMode::Off},
        {"unknown zone is the first entry", "X\tY\tN10 00 W010 00 QQQ N \tXXX\tD", "010.00",
         "10.00", "BST", DstMode::Off},
    };
    for (const auto& c : cases) {
        const CityCatalogue catalogue = parseCityFile(c.line);
        ASSERT_EQ(catalogue.entries.size(), 1u) << c.name;
        const TablePlace place = placeOfCity(catalogue.entries[0]);
        EXPECT_EQ(place.longitude, c.longitude) << c.name;
        EXPECT_EQ(place.latitude, c.latitude) << c.name;
        EXPECT_EQ(zoneCodeOf(place.zoneEntry), c.zoneCode) << c.name;
        EXPECT_EQ(place.dst, c.dst) << c.name;
    }
    const CityCatalogue denver = parseCityFile("Denver\tCO\tN39 44 W104 59 MST Y \tXXX\tD");
    EXPECT_EQ(placeOfCity(denver.entries[0]).name, "Denver, CO");
    // Names are UTF-8 from the file's Windows-1252.
    const CityCatalogue accented = parseCityFile("Bogot\xe1\tCO\tN04 36 W074 05 AST N \tCOL\tA");
    EXPECT_EQ(placeOfCity(accented.entries[0]).name, "Bogotá, CO");
}

TEST(CityPlace, EveryShippedCityHasATable) {
    std::ifstream file(CREPUSK_SHIPPED_DATA "/CITIES.TXT", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const CityCatalogue catalogue = parseCityFile(bytes.str());
    ASSERT_EQ(catalogue.entries.size(), 413u);
    for (const CityEntry& entry : catalogue.entries) {
        const TablePlace place = placeOfCity(entry);
        const DayRow row = dayRow(place, {2025, 3, 20});
        // At the equinox the sun rises and sets everywhere, about 12 hours apart
        // (a little more near the poles: the zenith lies below the horizon).
        SCOPED_TRACE(place.name);
        ASSERT_EQ(row.sunrise.kind, EventKind::Time);
        ASSERT_EQ(row.sunset.kind, EventKind::Time);
        EXPECT_NEAR(*dayLengthMinutes(row), 12 * 60, 50);
    }
}

}  // namespace
}  // namespace crepusk
