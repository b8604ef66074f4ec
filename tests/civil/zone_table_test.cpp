// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil/zone_table.h"

#include <gtest/gtest.h>

#include <set>

namespace crepusk {
namespace {

// The offset is packed the same way as degrees and minutes: -10.3 means -10:30 and -3.45 means
// -3:45, not fractions of an hour.
struct ZoneRow {
    std::string_view entry;
    const char* code;
    double offset;
};

// The table as the zone list shows it, with the code and packed offset that
// each entry must give.
const ZoneRow kTable[kZoneCount] = {
    {"Bering Time (BST)  -11:00", "BST", -11},
    {"Cook Islands Time (CIT)  -10:30", "CIT", -10.3},
    {"Hawaii/Alaska Time (HST)  -10:00", "HST", -10},
    {"Marquesas Island Time (MIT)  -9:30", "MIT", -9.3},
    {"Yukon Time (YST)  -9:00", "YST", -9},
    {"Pitcairn Island Time (PIT)  -8:30", "PIT", -8.3},
    {"Pacific Time (PST)  -8:00", "PST", -8},
    {"Mountain Time (MST)  -7:00", "MST", -7},
    {"Central Time (CST)  -6:00", "CST", -6},
    {"Eastern Time (EST)  -5:00", "EST", -5},
    {"Atlantic Time (AST)  -4:00", "AST", -4},
    {"Guyana Time (GUY)  -3:45", "GUY", -3.45},
    {"Surinam Time (SNM)  -3:30", "SNM", -3.3},
    {"Newfoundland Time (NFT)  -3:30", "NFT", -3.3},
    {"Zone 3 West (W03)  -3:00", "W03", -3},
    {"Zone 2 West (W02)  -2:00", "W02", -2},
    {"Zone 1 West (W01)  -1:00", "W01", -1},
    {"Greenwich Mean Time (GMT)   +0:00", "GMT", 0},
    {"Liberia Time (LIB)  +0:44", "LIB", 0.44},
    {"West European Time (WUT)  +1:00", "WUT", 1},
    {"East European Time (EUT)  +2:00", "EUT", 2},
    {"Zone 3 East (E03)  +3:00", "E03", 3},
    {"Iran Time (IRA)  +3:30", "IRA", 3.3},
    {"Zone 4 East (E04)  +4:00", "E04", 4},
    {"Afganistan Time (AFT)  +4:30", "AFT", 4.3},
    {"Zone 5 East (E05)  +5:00", "E05", 5},
    {"India Time (IND)  +5:30", "IND", 5.3},
    {"Zone 6 East (E06)  +6:00", "E06", 6},
    {"Burma Time (BUR)  +6:30", "BUR", 6.3},
    {"Zone 7 East (E07)  +7:00", "E07", 7},
    {"Malaysia Time (MAT)  +7:30", "MAT", 7.3},
    {"Zone 8 East (E08)  +8:00", "E08", 8},
    {"West Australia Time (WAT)  +8:00", "WAT", 8},
    {"Zone 9 East (E09)  +9:00", "E09", 9},
    {"Central Australia (CAT)  +9:30", "CAT", 9.3},
    {"Zone 10 East (E10)  +10:00", "E10", 10},
    {"East Australia Time (EAT)  +10:00", "EAT", 10},
    {"Zone 11 East (E11)  +11:00", "E11", 11},
    {"Eastern Ocean Time (EOT)  +11:30", "EOT", 11.3},
    {"Zone 12 East (E12)  +12:00", "E12", 12},
    {"USSR Far East Zone (E13)  +13:00", "E13", 13},
};

// Walks the table in order with k counting from 1, to match the numbering zoneNumberOfCode
// returns.
TEST(ZoneTable, EveryEntryReadsBack) {
    const auto& entries = zoneEntries();
    std::set<std::string> codes;
    for (int k = 1; k <= kZoneCount; ++k) {
        const ZoneRow& row = kTable[k - 1];
        const std::string_view entry = entries[static_cast<std::size_t>(k - 1)];
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(entry, row.entry);
        // The code must come back as exactly three characters, and the set catches any code that
        // two entries share.
        const std::string code = zoneCodeOf(entry);
        EXPECT_EQ(code, row.code);
        EXPECT_EQ(code.size(), 3u);
        EXPECT_TRUE(codes.insert(code).second) << "code used twice";
        // Exact equality works because the offset is read from the same decimal text the expected
        // literal spells.
        EXPECT_EQ(zoneOffsetOf(entry), row.offset);
        EXPECT_EQ(zoneNumberOfCode(code), k);
    }
}

// The code is whatever follows the first '(' for up to three characters, closing parenthesis or
// blank included, and it is shorter if the text ends first. Text with no '(' gives an empty code.
TEST(ZoneTable, CodeOfAnEntry) {
    struct Case {
        const char* name;
        std::string_view entry;
        const char* code;
    };
    const Case cases[] = {
        {"Hawaii", "Hawaii/Alaska Time (HST)  -10:00", "HST"},
        {"zone with digits", "Zone 3 East (E03)  +3:00", "E03"},
        {"three characters after the first parenthesis", "A (B) (CDE)", "B) "},
        {"cut short by the end of the text", "Odd (AB", "AB"},
        {"no parenthesis", "Greenwich +0:00", ""},
        {"empty text", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zoneCodeOf(c.entry), c.code);
    }
}

// The offset is read after the first ')', or from the whole text if there is none. Leading blanks
// are skipped and the first colon becomes a point before readLeadingNumber runs. So "+1:30:15"
// reads as "+1.30:15", which is 1.3. In "- 5:00" the blank after the sign ends the number, giving
// 0.
TEST(ZoneTable, OffsetOfAnEntry) {
    struct Case {
        const char* name;
        std::string_view entry;
        double offset;
    };
    const Case cases[] = {
        {"three blanks before the Greenwich offset", "Greenwich Mean Time (GMT)   +0:00", 0},
        {"44 minutes, not 0.44 hours", "Liberia Time (LIB)  +0:44", 0.44},
        {"45 minutes west", "Guyana Time (GUY)  -3:45", -3.45},
        {"two-digit hours", "USSR Far East Zone (E13)  +13:00", 13},
        {"no zone selected", "", 0},
        {"no parenthesis: the whole text is read", "  -3:30  ", -3.3},
        {"a text that begins with a letter", "Greenwich", 0},
        {"only the first colon becomes a point", "Odd (ODD)  +1:30:15", 1.3},
        {"only the first parenthesis counts", "A (B) -2:00 (C) +4:00", -2},
        {"blanks inside the number end it", "Odd (ODD)  - 5:00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zoneOffsetOf(c.entry), c.offset);
    }
}

// Matching is exact and case sensitive on the whole code, and returns its position counting from
// 1, or 0 when nothing matches. WAT and E08 share an offset but keep their own numbers.
TEST(ZoneTable, NumberOfACode) {
    struct Case {
        const char* name;
        std::string_view code;
        int number;
    };
    const Case cases[] = {
        {"first entry", "BST", 1},
        {"Greenwich", "GMT", 18},
        {"WAT, not E08 with the same offset", "WAT", 33},
        {"E08", "E08", 32},
        {"last entry", "E13", 41},
        {"lower case finds nothing", "wat", 0},
        {"part of a name finds nothing", "Time", 0},
        {"part of a code finds nothing", "WA", 0},
        {"empty code", "", 0},
        {"unknown code", "XYZ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zoneNumberOfCode(c.code), c.number);
    }
}

}  // namespace
}  // namespace crepusk
