// SPDX-License-Identifier: GPL-3.0-or-later
#include "cities/city_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/city_file.h"
#include "city_printers.h"

namespace crepusk {
namespace {

// Tests the line-level reading of city files: what makes a comment, how a data line splits on its
// first two TABs into a display name and a data part, and how the fixed columns and the zone id
// after the pre-sort key are read from that data part. Cases are tables run under SCOPED_TRACE so
// that a failure names its case. The last test checks that adding a zone id field leaves names and
// columns unchanged.
TEST(CityLine, OnlyAStarInTheFirstColumnMakesAComment) {
    EXPECT_TRUE(isCommentLine("*"));
    EXPECT_TRUE(isCommentLine("* City Name"));
    EXPECT_TRUE(isCommentLine("**\tx\tN39"));
    // An empty line, or a star after any blank, is data and not a comment.
    EXPECT_FALSE(isCommentLine(""));
    EXPECT_FALSE(isCommentLine(" *"));
    EXPECT_FALSE(isCommentLine("\t*"));
    EXPECT_FALSE(isCommentLine("Denver*\tCO\t"));
}

TEST(CityLine, SplitsADataLine) {
    struct Case {
        std::string name;
        std::string line;
        CityEntry expected;
    };
    // A data part as the columns give it: latitude, longitude, zone and flag, then a TAB, the
    // country, a TAB and the pre-sort key.
    const std::string data = "N39 44 W104 59 MST Y \tXXX\tD";
    // Far longer than the cut, so the cut cases show where truncation starts; the last case shows
    // that a line without a TAB is never cut.
    const std::string longText(40000, 'x');
    // The part after the first TAB is cut to kMaxPartLength bytes. In the TAB-beyond case the
    // second TAB sits just past the cut, so it is never found and the whole cut becomes the data
    // part.
    const std::string cut(kMaxPartLength, 'x');
    const std::string cutTwice(kMaxPartLength - 2,
                               'x');  // the state and its TAB count in the first cut
    // Name and state are trimmed of spaces only and joined by a comma and space; a blank state
    // drops the comma, while an empty name keeps it. A line with no TAB becomes the data part
    // whole. With one TAB before the columns, the columns land in the state and the data part
    // starts after the second TAB.
    const std::vector<Case> cases = {
        {"name, state and data part", "Denver\tCO\t" + data, {"Denver, CO", data}},
        {"name and state trimmed of blanks", "  Den ver  \t  CO  \t" + data, {"Den ver, CO", data}},
        {"data part kept as it is", "A\tB\t N39  \t ", {"A, B", " N39  \t "}},
        {"no TAB: empty name, whole line", "  Denver  ", {"", "  Denver  "}},
        {"no TAB: fixed columns", "N39 44 W104 59 MST Y ", {"", "N39 44 W104 59 MST Y "}},
        {"one TAB: rest is the data part", "Denver\tN39 44", {"Denver", "N39 44"}},
        {"one TAB before the columns: columns become the state",
         "Denver\tN39 44 W104 59 MST Y \tXXX\tD",
         {"Denver, N39 44 W104 59 MST Y", "XXX\tD"}},
        {"two TABs in a row: name alone", "Denver\t\t" + data, {"Denver", data}},
        {"blank state: name alone", "Denver\t   \t" + data, {"Denver", data}},
        {"empty name, state kept", "\tCO\t" + data, {", CO", data}},
        {"blank name and state", "   \t \t" + data, {"", data}},
        {"empty line", "", {"", ""}},
        {"only TABs", "\t\t", {"", ""}},
        {"blank before star is data", " *Star\t\tx", {"*Star", "x"}},
        {"only spaces are trimmed", "\vRio\xA0\t\vSP \t", {"\vRio\xA0, \vSP", ""}},
        {"state cut after its TAB", "n\t" + longText, {"n", cut}},
        {"data part cut after both TABs", "n\ts\t" + longText, {"n, s", cutTwice}},
        {"TAB beyond the cut is not seen", "n\t" + cut + "\tD", {"n", cut}},
        {"line without TAB is not cut", longText, {"", longText}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitDataLine(c.line), c.expected);
    }
}

TEST(CityLine, ReadsFixedColumns) {
    struct Case {
        const char* name;
        std::string dataPart;
        CityFields expected;
    };
    // Fields sit at fixed offsets: direction 0, degrees 1-2, minutes 4-5, direction 7, degrees
    // 8-10, minutes 12-13, zone 15-17 and flag 19. Only an upper-case Y at offset 19 sets the
    // flag, and no field is trimmed or checked. In the shifted line one missing digit moves
    // everything left, so the longitude direction reads "0" and the zone reads "ST ".
    const std::vector<Case> cases = {
        {"full data part",
         "N39 44 W104 59 MST Y \tXXX\tD",
         {"N", "39", "44", "W", "104", "59", "MST", true}},
        {"exactly 20 characters",
         "S33 52 E151 12 E10 Y",
         {"S", "33", "52", "E", "151", "12", "E10", true}},
        {"lower-case y is not set",
         "N39 44 W104 59 MST y ",
         {"N", "39", "44", "W", "104", "59", "MST", false}},
        {"N is not set",
         "N39 44 W104 59 MST N ",
         {"N", "39", "44", "W", "104", "59", "MST", false}},
        {"19 characters: no flag",
         "N39 44 W104 59 MST ",
         {"N", "39", "44", "W", "104", "59", "MST", false}},
        {"zone not trimmed",
         "N01 02 E003 04 E8  Y",
         {"N", "01", "02", "E", "003", "04", "E8 ", true}},
        {"short zone", "N01 02 E003 04 E8", {"N", "01", "02", "E", "003", "04", "E8", false}},
        {"cut inside latitude minutes", "N39 4", {"N", "39", "4", "", "", "", "", false}},
        {"cut inside latitude degrees", "N3", {"N", "3", "", "", "", "", "", false}},
        {"empty", "", {}},
        {"shifted line read as it stands",
         "N5 07 W074 03 MST Y ",
         {"N", "5 ", "7 ", "0", "74 ", "3 ", "ST ", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readFixedColumns(c.dataPart), c.expected);
    }
}

TEST(CityLine, ReadsTheZoneIdAfterThePreSortKey) {
    struct Case {
        const char* name;
        std::string dataPart;
        std::string zoneId;
    };
    // The id is the field after the third TAB of the data part, that is, after the country and the
    // pre-sort key, trimmed of blanks; a missing or empty field gives an empty id, and later
    // fields are ignored.
    const std::vector<Case> cases = {
        {"id after the key", "N52 22 E004 54 WUT Y \tXXX\tD\tEurope/Amsterdam", "Europe/Amsterdam"},
        {"no id field", "N39 44 W104 59 MST Y \tXXX\tD", ""},
        {"empty id field", "N39 44 W104 59 MST Y \tXXX\tD\t", ""},
        {"blanks around the id", "N39 44 W104 59 MST Y \tXXX\tD\t America/Denver ",
         "America/Denver"},
        {"fields after the id are ignored", "N39 44 W104 59 MST Y \tUSA\tA\tAmerica/Denver\tmore",
         "America/Denver"},
        {"only the country", "N39 44 W104 59 MST Y \tXXX", ""},
        {"no tail", "N39 44 W104 59 MST Y ", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readZoneId(c.dataPart), c.zoneId);
    }
}

// A file written with zone ids reads, for a reader that knows nothing of the
// id, exactly as the same file without them: the id stays in the tail.
TEST(CityLine, ZoneIdsLeaveNamesAndColumnsAsTheyAre) {
    // The two files are the same except for one trailing id field on each data line.
    const std::string withoutIds =
        "* header\r\nAmsterdam\tNetherlands\tN52 22 E004 54 WUT Y \tXXX\tD\r\n"
        "Denver\t CO\tN39 44 W104 59 MST Y \tXXX\tD\r\n";
    const std::string withIds =
        "* header\r\nAmsterdam\tNetherlands\tN52 22 E004 54 WUT Y \tXXX\tD\tEurope/Amsterdam\r\n"
        "Denver\t CO\tN39 44 W104 59 MST Y \tXXX\tD\tAmerica/Denver\r\n";
    const CityCatalogue before = parseCityFile(withoutIds);
    const CityCatalogue after = parseCityFile(withIds);
    ASSERT_EQ(before.entries.size(), 2u);
    ASSERT_EQ(after.entries.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(before.entries[i].displayName);
        EXPECT_EQ(after.entries[i].displayName, before.entries[i].displayName);
        EXPECT_EQ(readFixedColumns(after.entries[i].dataPart),
                  readFixedColumns(before.entries[i].dataPart));
        // The data part only grows at its end, so a reader that ignores the tail sees the old part
        // unchanged.
        EXPECT_TRUE(after.entries[i].dataPart.starts_with(before.entries[i].dataPart));
    }
    EXPECT_EQ(readZoneId(after.entries[0].dataPart), "Europe/Amsterdam");
    EXPECT_EQ(readZoneId(before.entries[0].dataPart), "");
}

}  // namespace
}  // namespace crepusk
