// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the city files that ship beside the program, read as the program
// reads them: every entry must give a usable place.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "cities/city_file.h"
#include "cities/city_line.h"
#include "civil/zone_table.h"

namespace crepusk {
namespace {

namespace fs = std::filesystem;

std::string readShipped(const char* name) {
    std::ifstream in(fs::path(CREPUSK_SHIPPED_DATA) / name, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot open shipped file " << name;
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The offset of the first CR or LF that is not part of a CR LF, or of the end
// when the last line has no line end; npos when every line ends with CR LF.
std::size_t firstBadLineEnd(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool crLf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (crLf) {
            ++i;
        } else if (bytes[i] == '\r' || bytes[i] == '\n') {
            return i;
        }
    }
    return bytes.ends_with("\r\n") ? std::string_view::npos : bytes.size();
}

bool isDigits(std::string_view text, std::size_t width) {
    return text.size() == width &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int numberOf(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// The first fault of an entry, or the empty text when it is a usable place.
std::string faultOf(const CityEntry& entry) {
    const std::size_t comma = entry.displayName.find(", ");
    if (comma == std::string::npos || comma == 0 || comma + 2 == entry.displayName.size()) {
        return "display name is not \"name, region\"";
    }
    const std::string_view data = entry.dataPart;
    if (data.size() < 21) {
        return "data part shorter than its fixed columns";
    }
    for (const std::size_t blank : {3u, 6u, 11u, 14u, 18u, 20u}) {
        if (data[blank] != ' ') {
            return "no blank in column " + std::to_string(blank + 1);
        }
    }
    if (!data.substr(21).starts_with("\tXXX\tD\t")) {
        return "tail is not TAB XXX TAB D TAB zone id";
    }
    const std::string zoneId = readZoneId(data);
    if (zoneId.empty() || data.substr(28) != zoneId) {
        return "no zone id after the pre-sort key";
    }
    const CityFields f = readFixedColumns(data);
    if (f.latDir != "N" && f.latDir != "S") {
        return "latitude direction " + f.latDir;
    }
    if (f.longDir != "E" && f.longDir != "W") {
        return "longitude direction " + f.longDir;
    }
    if (!isDigits(f.latDeg, 2) || !isDigits(f.latMin, 2) || !isDigits(f.longDeg, 3) ||
        !isDigits(f.longMin, 2)) {
        return "degrees or minutes not zero-filled digits";
    }
    const int latMin = numberOf(f.latMin);
    const int longMin = numberOf(f.longMin);
    if (latMin >= 60 || longMin >= 60) {
        return "minutes of 60 or more";
    }
    if (numberOf(f.latDeg) * 60 + latMin > 90 * 60) {
        return "latitude beyond 90 degrees";
    }
    if (numberOf(f.longDeg) * 60 + longMin > 180 * 60) {
        return "longitude beyond 180 degrees";
    }
    if (zoneNumberOfCode(f.zoneCode) <= 0) {
        return "zone code " + f.zoneCode + " not in the zone table";
    }
    if (data[19] != 'Y' && data[19] != 'N') {
        return std::string("daylight-saving flag ") + data[19];
    }
    return {};
}

TEST(ShippedCatalogue, FullFileHoldsOnlyUsablePlaces) {
    const std::string bytes = readShipped("CITIES.TXT");
    ASSERT_FALSE(bytes.empty());
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF")) << "byte-order mark";
    EXPECT_TRUE(isCommentLine(bytes)) << "the file should open with its description";
    EXPECT_EQ(firstBadLineEnd(bytes), std::string_view::npos);

    const CityCatalogue catalogue = parseCityFile(bytes);
    EXPECT_EQ(catalogue.skippedDataLines, 0u) << "more entries than the list holds";
    // The count that scripts/make_catalogue.py reports ("413 places written").
    EXPECT_EQ(catalogue.entries.size(), 413u);

    std::set<std::string> names;
    for (const CityEntry& entry : catalogue.entries) {
        EXPECT_EQ(faultOf(entry), "") << entry.displayName << " | " << entry.dataPart;
        EXPECT_TRUE(names.insert(entry.displayName).second)
            << "display name twice: " << entry.displayName;
    }
}

// Places the catalogue must hold, with their fixed columns: coordinates from
// the zone database's zone.tab rounded to whole minutes, the zone of the
// place's standard offset, "Y" wherever the zone keeps daylight saving, and
// the place's zone id.
TEST(ShippedCatalogue, HoldsTheseZonesPrincipalPlaces) {
    const CityCatalogue catalogue = parseCityFile(readShipped("CITIES.TXT"));
    const struct {
        const char* displayName;
        const char* columns;
        const char* zoneId;
    } places[] = {
        {"New York, United States", "N40 43 W074 00 EST Y ", "America/New_York"},
        {"Denver, United States", "N39 44 W104 59 MST Y ", "America/Denver"},
        {"Phoenix, United States", "N33 27 W112 04 MST N ", "America/Phoenix"},
        {"Anchorage, United States", "N61 13 W149 54 YST Y ", "America/Anchorage"},
        {"Honolulu, United States", "N21 18 W157 52 HST N ", "Pacific/Honolulu"},
        {"Halifax, Canada", "N44 39 W063 36 AST Y ", "America/Halifax"},
        {"St Johns, Canada", "N47 34 W052 43 NFT Y ", "America/St_Johns"},
        {"Caracas, Venezuela", "N10 30 W066 56 AST N ", "America/Caracas"},
        {"London, Britain (UK)", "N51 31 W000 08 GMT Y ", "Europe/London"},
        {"Reykjavik, Iceland", "N64 09 W021 51 GMT N ", "Atlantic/Reykjavik"},
        {"Kolkata, India", "N22 32 E088 22 IND N ", "Asia/Kolkata"},
        {"Tokyo, Japan", "N35 39 E139 45 E09 N ", "Asia/Tokyo"},
        {"Sydney, Australia", "S33 52 E151 13 EAT Y ", "Australia/Sydney"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.displayName);
        const auto found = std::find_if(
            catalogue.entries.begin(), catalogue.entries.end(),
            [&](const CityEntry& entry) { return entry.displayName == place.displayName; });
        ASSERT_NE(found, catalogue.entries.end());
        EXPECT_EQ(found->dataPart, std::string(place.columns) + "\tXXX\tD\t" + place.zoneId);
    }
    // The places whose standard offset has no zone in the table are left out.
    for (const char* name : {"Kathmandu", "Eucla", "Lord Howe", "Chatham", "Kiritimati"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::none_of(catalogue.entries.begin(), catalogue.entries.end(),
                                 [&](const CityEntry& entry) {
                                     return entry.displayName.starts_with(std::string(name) + ",");
                                 }));
    }
}

// Daylight saving is marked wherever the zone keeps it, not only in the
// United States and Canada; the dates come from the zone id.
TEST(ShippedCatalogue, MarksDaylightSavingWhereTheZoneKeepsIt) {
    const CityCatalogue catalogue = parseCityFile(readShipped("CITIES.TXT"));
    struct Case {
        std::string displayName;
        std::string zoneId;
        bool autoDst;
    };
    const Case cases[] = {
        {"Amsterdam, Netherlands", "Europe/Amsterdam", true},
        {"Sydney, Australia", "Australia/Sydney", true},
        {"Santiago, Chile", "America/Santiago", true},
        {"New York, United States", "America/New_York", true},
        {"Dublin, Ireland", "Europe/Dublin", true},
        {"Tokyo, Japan", "Asia/Tokyo", false},
        {"Istanbul, Turkey", "Europe/Istanbul", false},
        {"Phoenix, United States", "America/Phoenix", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displayName);
        const auto entry = std::find_if(
            catalogue.entries.begin(), catalogue.entries.end(),
            [&](const CityEntry& candidate) { return candidate.displayName == c.displayName; });
        ASSERT_NE(entry, catalogue.entries.end());
        EXPECT_EQ(readZoneId(entry->dataPart), c.zoneId);
        EXPECT_EQ(readFixedColumns(entry->dataPart).autoDst, c.autoDst);
    }
}

TEST(ShippedCatalogue, DefaultFileIsTheHeaderAndDenverAsInTheCatalogue) {
    const std::string bytes = readShipped("city.txt");
    EXPECT_EQ(firstBadLineEnd(bytes), std::string_view::npos);
    EXPECT_TRUE(bytes.starts_with(std::string(headerBlock()) + "\r\n"));

    const CityCatalogue defaults = parseCityFile(bytes);
    ASSERT_EQ(defaults.entries.size(), 1u);
    const CityEntry& denver = defaults.entries.front();
    EXPECT_EQ(denver.displayName, "Denver, CO");
    EXPECT_EQ(faultOf(denver), "");

    // The catalogue is made from the time zone database, so its Denver line
    // vouches for the coordinates, zone and flag of the default file.
    const CityCatalogue full = parseCityFile(readShipped("CITIES.TXT"));
    const auto inFull = std::find_if(
        full.entries.begin(), full.entries.end(),
        [](const CityEntry& entry) { return entry.displayName == "Denver, United States"; });
    ASSERT_NE(inFull, full.entries.end());
    EXPECT_EQ(denver.dataPart, inFull->dataPart);
}

}  // namespace
}  // namespace crepusk
