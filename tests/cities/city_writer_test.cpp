// SPDX-License-Identifier: GPL-3.0-or-later
#include "cities/city_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cities/city_file.h"
#include "cities/city_line.h"
#include "cities/code_page.h"
#include "city_printers.h"

namespace crepusk {
namespace {

// Builds a record that composes without refusal, with Denver's coordinates, zone MST and the
// daylight-saving flag set; each test changes one field at a time from here.
CityRecord recordFor(std::string_view displayName) {
    CityRecord record;
    // The name and region come from the same split the writer is tested with, so the region keeps
    // the blank that followed the comma, as in " CO".
    std::tie(record.name, record.region) = splitDisplayName(displayName);
    record.latDir = "N";
    record.latDeg = "39";
    record.latMin = "44";
    record.longDir = "W";
    record.longDeg = "104";
    record.longMin = "59";
    record.zoneCode = "MST";
    record.autoDst = true;
    return record;
}

// The split happens at the first comma only, and that comma is removed. Blanks on either side are
// kept. Text with no comma becomes the name, with an empty region.
TEST(CityWriter, SplitsADisplayNameAtItsFirstComma) {
    using Split = std::pair<std::string, std::string>;
    EXPECT_EQ(splitDisplayName("Denver, CO"), Split("Denver", " CO"));
    // A second comma is not a split point and stays inside the region.
    EXPECT_EQ(splitDisplayName("Paris, Ile, France"), Split("Paris", " Ile, France"));
    EXPECT_EQ(splitDisplayName(" Lima ,PE "), Split(" Lima ", "PE "));
    EXPECT_EQ(splitDisplayName("Lima"), Split("Lima", ""));
    EXPECT_EQ(splitDisplayName(",PE"), Split("", "PE"));
    EXPECT_EQ(splitDisplayName(""), Split("", ""));
}

// Digits are padded on the left with zeros up to the width. Empty text stays empty, and text
// already at or past the width comes back unchanged.
TEST(CityWriter, ZeroFillsToWidth) {
    struct Case {
        std::string_view text;
        std::size_t width;
        std::string_view filled;
    };
    // The last case shows that width is counted in characters, not UTF-8 bytes: é is two bytes,
    // yet it still gets one zero.
    const Case cases[] = {
        {"5", 2, "05"},      {"42", 2, "42"},          {"", 2, ""},       {"123", 2, "123"},
        {"5", 3, "005"},     {"74", 3, "074"},         {"104", 3, "104"}, {"", 3, ""},
        {"1234", 3, "1234"}, {"\u00E9", 2, "0\u00E9"},
    };
    for (const Case& c : cases) {
        // Names the failing case, since every case shares the one assertion below.
        SCOPED_TRACE(std::string(c.text) + " to width " + std::to_string(c.width));
        EXPECT_EQ(zeroFill(c.text, c.width), c.filled);
    }
}

// The line is the name, a TAB, the region as given with its leading blank, a TAB, then the data
// part. Short numbers in the data part are zero-filled into fixed columns, so 5 becomes 05 and 74
// becomes 074.
TEST(CityWriter, ComposesTheLineOfAPlace) {
    CityRecord record = recordFor("Newtown, ST");
    record.latDeg = "5";
    record.latMin = "7";
    record.longDeg = "74";
    record.longMin = "3";
    const ComposeResult result = composeDataLine(record);
    // The refusal is streamed as a number, so a failure shows which refusal was returned.
    ASSERT_TRUE(result.ok()) << static_cast<int>(result.refusal);
    EXPECT_EQ(result.line, "Newtown\t ST\tN05 07 W074 03 MST Y \tXXX\tD");
    // A successful result names no field.
    EXPECT_EQ(result.field, CityField::None);

    // With the flag off it prints as N, and the directions S and E sit in the same columns as N
    // and W.
    record.autoDst = false;
    record.latDir = "S";
    record.longDir = "E";
    EXPECT_EQ(composeDataLine(record).line, "Newtown\t ST\tS05 07 E074 03 MST N \tXXX\tD");

    // A zone id follows the pre-sort key after one more TAB.
    record.zoneId = "America/Denver";
    EXPECT_EQ(composeDataLine(record).line,
              "Newtown\t ST\tS05 07 E074 03 MST N \tXXX\tD\tAmerica/Denver");
}

TEST(CityWriter, ComposedLinesReadBackToTheSameFields) {
    struct Case {
        std::string name;
        CityRecord record;
        std::string displayName;
    };
    CityRecord filled = recordFor("Newtown, ST");
    filled.latDeg = "5";
    filled.latMin = "0";
    filled.longDeg = "7";
    filled.longMin = "42";
    CityRecord southEast = recordFor("Hobart, TAS");
    southEast.latDir = "S";
    southEast.longDir = "E";
    southEast.zoneCode = "E10";
    southEast.autoDst = false;
    // 29971 letters is the longest region that still reads back whole; the refusal cases below
    // name the same number.
    const std::string longRegion(29971, 'r');
    CityRecord amsterdam = recordFor("Amsterdam, Netherlands");
    amsterdam.zoneCode = "WUT";
    amsterdam.zoneId = "Europe/Amsterdam";
    // The zone id and its TAB take 17 characters of the same room, because "Europe/Amsterdam" is
    // 16 characters long. This region is therefore cut to 29971 − 17 = 29954 letters.
    CityRecord longWithId = recordFor("Long," + longRegion.substr(17));
    longWithId.zoneId = "Europe/Amsterdam";
    // Each case gives the display name expected after writing and reading back. Blanks around the
    // name and region are dropped, the two are joined by ", ", and a blank region leaves only the
    // name.
    const std::vector<Case> cases = {
        {"worked example", recordFor("Denver, CO"), "Denver, CO"},
        {"odd spacing around the comma", recordFor("  Denver   ,   CO  "), "Denver, CO"},
        {"no comma", recordFor("Lima"), "Lima"},
        {"blank state", recordFor("Lima,   "), "Lima"},
        {"second comma stays in the state", recordFor("Paris, Ile, FR"), "Paris, Ile, FR"},
        {"zero-filled texts", filled, "Newtown, ST"},
        {"south and east, no flag", southEast, "Hobart, TAS"},
        {"Windows-1252 letters", recordFor("Z\u00FCrich, \u0160vica \u20AC"),
         "Z\u00FCrich, \u0160vica \u20AC"},
        {"blank before a name", recordFor("  Lima, PE"), "Lima, PE"},
        {"longest state", recordFor("Long," + longRegion), "Long, " + longRegion},
        {"longest state after its blank", recordFor("Long, " + longRegion), "Long, " + longRegion},
        {"zone id", amsterdam, "Amsterdam, Netherlands"},
        {"longest state beside a zone id", longWithId, "Long, " + longRegion.substr(17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ComposeResult result = composeDataLine(c.record);
        ASSERT_TRUE(result.ok()) << static_cast<int>(result.refusal);

        // The composed line is turned into file bytes and parsed as a whole city file, so the
        // check passes through the same reader as a real file.
        const CityCatalogue catalogue = parseCityFile(bytesToAppend("", result.line));
        ASSERT_EQ(catalogue.entries.size(), 1u);
        const CityEntry& entry = catalogue.entries[0];
        // The display name comes back as Windows-1252 bytes, so it is decoded to UTF-8 before
        // comparing; the ü, Š and € case depends on this.
        EXPECT_EQ(cp1252ToUtf8(entry.displayName), c.displayName);

        // The fixed columns read back must match the record with its numbers zero-filled, the same
        // padding the writer applies.
        const CityFields fields = readFixedColumns(entry.dataPart);
        const CityFields expected{c.record.latDir,
                                  zeroFill(c.record.latDeg, 2),
                                  zeroFill(c.record.latMin, 2),
                                  c.record.longDir,
                                  zeroFill(c.record.longDeg, 3),
                                  zeroFill(c.record.longMin, 2),
                                  c.record.zoneCode,
                                  c.record.autoDst};
        EXPECT_EQ(fields, expected);
        EXPECT_EQ(readZoneId(entry.dataPart), c.record.zoneId);
        const std::string tail = c.record.zoneId.empty() ? "" : "\t" + c.record.zoneId;
        // The fixed columns take 21 characters, as in "N39 44 W104 59 MST Y ". Everything from
        // offset 21 on is the TAB XXX TAB D key, followed by a TAB and the zone id when there is
        // one.
        EXPECT_EQ(entry.dataPart.substr(21), "\tXXX\tD" + tail);

        // What was read back can be written again and reads back the same.
        CityRecord again = c.record;
        // Writing again from the read-back display name gives the writer trimmed text with one
        // blank after the comma. The second line must split into the same entry, so a rewrite
        // changes nothing.
        std::tie(again.name, again.region) = splitDisplayName(cp1252ToUtf8(entry.displayName));
        const ComposeResult rewritten = composeDataLine(again);
        ASSERT_TRUE(rewritten.ok()) << static_cast<int>(rewritten.refusal);
        EXPECT_EQ(splitDataLine(rewritten.line), entry);
    }
    // The worked example's data part, column for column.
    const ComposeResult denver = composeDataLine(recordFor("Denver, CO"));
    // Denver's values already fill their widths, so the data part is just the record's texts in
    // their columns, separated by blanks, with the flag followed by its trailing blank.
    EXPECT_EQ(splitDataLine(denver.line).dataPart, "N39 44 W104 59 MST Y \tXXX\tD");
}

// Each case spoils one field of an otherwise good record. It expects no line, that field named,
// the given refusal, and a detail only where the table gives one.
TEST(CityWriter, RefusesWhatWouldNotReadBackAndNamesTheField) {
    struct Case {
        std::string name;
        // A pointer to member lets one table choose which string field of the record a case
        // spoils.
        std::string CityRecord::*member;
        std::string value;
        CityField field;
        CityRefusal refusal;
        std::string detail;  // a text the refusal's detail holds, or "" for none
    };
    // A name is refused when it would read back wrongly. A star first, even after blanks, makes
    // the line read as a comment, and a comma would move the split. Digits must be ASCII and of
    // the stated count, and directions exactly one capital letter. Zone codes must be three
    // characters, and zone ids ASCII with no blanks, TABs or line breaks.
    const std::vector<Case> cases = {
        {"empty name", &CityRecord::name, "", CityField::CityName, CityRefusal::Empty, ""},
        {"blank name", &CityRecord::name, "   ", CityField::CityName, CityRefusal::Empty, ""},
        {"name read as a comment", &CityRecord::name, "*Town", CityField::CityName,
         CityRefusal::BeginsWithStar, ""},
        {"name read back with a star first", &CityRecord::name, " *Town", CityField::CityName,
         CityRefusal::BeginsWithStar, ""},
        {"name after blanks and a star", &CityRecord::name, "   **", CityField::CityName,
         CityRefusal::BeginsWithStar, ""},
        {"comma in name", &CityRecord::name, "Paris,Ile", CityField::CityName,
         CityRefusal::HoldsComma, ""},
        {"TAB in name", &CityRecord::name, "A\tB", CityField::CityName,
         CityRefusal::HoldsLineBreakOrTab, ""},
        {"CR in name", &CityRecord::name, "A\rB", CityField::CityName,
         CityRefusal::HoldsLineBreakOrTab, ""},
        {"LF in name", &CityRecord::name, "A\nB", CityField::CityName,
         CityRefusal::HoldsLineBreakOrTab, ""},
        {"escape in name", &CityRecord::name, "A\x1b[2JB", CityField::CityName,
         CityRefusal::HoldsControlCharacter, ""},
        {"DEL in name", &CityRecord::name, "A\x7f", CityField::CityName,
         CityRefusal::HoldsControlCharacter, ""},
        {"name outside the code page", &CityRecord::name, "R\u012Bga", CityField::CityName,
         CityRefusal::CannotStore, "\"\u012B\" (U+012B)"},
        {"name not UTF-8", &CityRecord::name, "Lima\xFF", CityField::CityName, CityRefusal::NotUtf8,
         "0xFF"},
        {"TAB in state", &CityRecord::region, " C\tO", CityField::Region,
         CityRefusal::HoldsLineBreakOrTab, ""},
        {"CR in state", &CityRecord::region, " CO\r", CityField::Region,
         CityRefusal::HoldsLineBreakOrTab, ""},
        {"LF in state", &CityRecord::region, "\n", CityField::Region,
         CityRefusal::HoldsLineBreakOrTab, ""},
        {"bell in state", &CityRecord::region, " C\aO", CityField::Region,
         CityRefusal::HoldsControlCharacter, ""},
        {"state outside the code page", &CityRecord::region, " \u0141\u00F3d\u017A",
         CityField::Region, CityRefusal::CannotStore, "\"\u0141\" (U+0141)"},
        {"state cut when read", &CityRecord::region, std::string(29973, 's'), CityField::Region,
         CityRefusal::TooLong, "29971"},
        {"state cut when written again", &CityRecord::region, std::string(29972, 's'),
         CityField::Region, CityRefusal::TooLong, "29971"},
        {"state with blanks cut when read", &CityRecord::region, "  " + std::string(29971, 's'),
         CityField::Region, CityRefusal::TooLong, "29971"},
        {"latitude direction lower case", &CityRecord::latDir, "n", CityField::LatitudeDirection,
         CityRefusal::NotNorS, ""},
        {"latitude direction E", &CityRecord::latDir, "E", CityField::LatitudeDirection,
         CityRefusal::NotNorS, ""},
        {"latitude direction empty", &CityRecord::latDir, "", CityField::LatitudeDirection,
         CityRefusal::NotNorS, ""},
        {"latitude direction two letters", &CityRecord::latDir, "NS", CityField::LatitudeDirection,
         CityRefusal::NotNorS, ""},
        {"latitude degrees empty", &CityRecord::latDeg, "", CityField::LatitudeDegrees,
         CityRefusal::NotOneOrTwoDigits, ""},
        {"latitude degrees too long", &CityRecord::latDeg, "123", CityField::LatitudeDegrees,
         CityRefusal::NotOneOrTwoDigits, ""},
        {"latitude degrees sign", &CityRecord::latDeg, "+5", CityField::LatitudeDegrees,
         CityRefusal::NotOneOrTwoDigits, ""},
        {"latitude minutes blank", &CityRecord::latMin, "4 ", CityField::LatitudeMinutes,
         CityRefusal::NotOneOrTwoDigits, ""},
        {"latitude minutes non-ASCII digit", &CityRecord::latMin, "\u0664",
         CityField::LatitudeMinutes, CityRefusal::NotOneOrTwoDigits, ""},
        {"longitude direction S", &CityRecord::longDir, "S", CityField::LongitudeDirection,
         CityRefusal::NotEorW, ""},
        {"longitude direction lower case", &CityRecord::longDir, "w", CityField::LongitudeDirection,
         CityRefusal::NotEorW, ""},
        {"longitude degrees too long", &CityRecord::longDeg, "1040", CityField::LongitudeDegrees,
         CityRefusal::NotOneToThreeDigits, ""},
        {"longitude degrees letter", &CityRecord::longDeg, "1O4", CityField::LongitudeDegrees,
         CityRefusal::NotOneToThreeDigits, ""},
        {"longitude minutes empty", &CityRecord::longMin, "", CityField::LongitudeMinutes,
         CityRefusal::NotOneOrTwoDigits, ""},
        {"longitude minutes negative", &CityRecord::longMin, "-1", CityField::LongitudeMinutes,
         CityRefusal::NotOneOrTwoDigits, ""},
        {"zone code short", &CityRecord::zoneCode, "MS", CityField::ZoneCode,
         CityRefusal::NotThreeCharacters, ""},
        {"zone code long", &CityRecord::zoneCode, "MSTX", CityField::ZoneCode,
         CityRefusal::NotThreeCharacters, ""},
        {"zone code empty", &CityRecord::zoneCode, "", CityField::ZoneCode,
         CityRefusal::NotThreeCharacters, ""},
        {"zone code line break", &CityRecord::zoneCode, "M\nT", CityField::ZoneCode,
         CityRefusal::HoldsLineBreakOrTab, ""},
        {"zone code outside the code page", &CityRecord::zoneCode, "M\u0101T", CityField::ZoneCode,
         CityRefusal::CannotStore, "(U+0101)"},
        {"zone id with a blank", &CityRecord::zoneId, "Europe/Amster dam", CityField::ZoneId,
         CityRefusal::NotZoneIdText, ""},
        {"zone id with a TAB", &CityRecord::zoneId, "Europe\tParis", CityField::ZoneId,
         CityRefusal::NotZoneIdText, ""},
        {"zone id with a line break", &CityRecord::zoneId, "Europe/Paris\r", CityField::ZoneId,
         CityRefusal::NotZoneIdText, ""},
        {"zone id not ASCII", &CityRecord::zoneId, "Europe/Z\u00FCrich", CityField::ZoneId,
         CityRefusal::NotZoneIdText, ""},
        {"state cut when read beside a zone id", &CityRecord::region, std::string(29958, 's'),
         CityField::Region, CityRefusal::TooLong, "29956"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CityRecord record = recordFor("Denver, CO");
        // Cases named for a zone id get one set first. "America/Denver" is 14 characters, so with
        // its TAB it lowers the region limit by 15, from 29971 to the 29956 that the refusal
        // names.
        if (c.name.ends_with("beside a zone id")) record.zoneId = "America/Denver";
        // The chosen field is overwritten after the zone id is set, so only that one field is
        // spoiled.
        record.*c.member = c.value;
        const ComposeResult result = composeDataLine(record);
        EXPECT_FALSE(result.ok());
        // A refused record yields no line at all, not a partial one.
        EXPECT_TRUE(result.line.empty());
        EXPECT_EQ(result.field, c.field);
        EXPECT_EQ(result.refusal, c.refusal);
        // A refusal whose table detail is empty must carry no detail. The others need only contain
        // the given text, since the full message may hold more.
        if (c.detail.empty()) {
            EXPECT_EQ(result.detail, "");
        } else {
            EXPECT_NE(result.detail.find(c.detail), std::string::npos) << result.detail;
        }
    }

    // With several faults, the first field in the dialog's order is named.
    CityRecord record = recordFor("Denver, CO");
    record.latDeg = std::string("x");
    record.zoneCode.clear();
    // The empty zone code would also be refused, but latitude degrees come earlier, so they are
    // the field named.
    EXPECT_EQ(composeDataLine(record).field, CityField::LatitudeDegrees);
}

}  // namespace
}  // namespace crepusk
