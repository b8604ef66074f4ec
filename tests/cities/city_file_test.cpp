// SPDX-License-Identifier: GPL-3.0-or-later
#include "cities/city_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "cities/code_page.h"
#include "city_printers.h"

namespace crepusk {
namespace {

namespace fs = std::filesystem;

// Tests the city file reader, the helpers that build or extend a file, and the file finder.
// parseCityFile turns file bytes into catalogue entries: it skips comment lines, keeps empty lines
// as empty entries and counts data lines beyond its limit. headerBlock and defaultFileBytes build
// a new file, bytesToAppend extends an existing one, and findCityFile looks up a name in a single
// folder. kDenver is a full data line with name, state, fixed columns, country and pre-sort key,
// and is reused as the line written and read back. The finder tests use real folders made by
// TempFolder, which removes them when its scope ends.
const std::string kDenver = "Denver\tCO\tN39 44 W104 59 MST Y \tXXX\tD";

TEST(CityFile, ReadsEveryLineEndFromAFile) {
    // Opened in binary so that line ends reach the parser exactly as stored.
    std::ifstream in(fs::path(CREPUSK_TEST_DATA) / "mixed_line_ends.txt", std::ios::binary);
    ASSERT_TRUE(in) << "missing fixture";
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    const CityCatalogue catalogue = parseCityFile(bytes);
    // The empty pair comes from a blank line, which is kept as an entry rather than dropped.
    const std::vector<CityEntry> expected = {
        {"Denver, CO", "N39 44 W104 59 MST Y \tXXX\tD"},
        {"Lima", "S12 03 W077 03 EST N \tXXX\tD"},
        {"", ""},
        {"Boston, MA", "N42 21 W071 03 EST Y \tXXX\tD"},
        {"*Star", "N01 01 E001 01 UTC N \tXXX\tD"},
    };
    EXPECT_EQ(catalogue.entries, expected);
    EXPECT_EQ(catalogue.skippedDataLines, 0u);
}

TEST(CityFile, SkipsCommentsAndKeepsEmptyLines) {
    // Files holding only comments, or nothing at all, give no entries.
    EXPECT_TRUE(parseCityFile("* one\r\n*two\r\n*\r\n").entries.empty());
    EXPECT_TRUE(parseCityFile("").entries.empty());

    const CityCatalogue catalogue = parseCityFile(kDenver + "\r\n\r\n* note\r\n" + kDenver);
    ASSERT_EQ(catalogue.entries.size(), 3u);
    // The blank line between the two Denver lines keeps its place as entry 1; the comment line
    // takes none.
    EXPECT_EQ(catalogue.entries[1], (CityEntry{"", ""}));
    EXPECT_EQ(catalogue.entries[2].displayName, "Denver, CO");
}

TEST(CityFile, KeepsAtMostMaxEntriesAndCountsTheRest) {
    // With a limit of 2, a and b are kept and c and d are counted as skipped; the comment line
    // counts toward neither.
    const CityCatalogue small = parseCityFile("a\r\n* c\r\nb\r\nc\r\nd\r\n", 2);
    ASSERT_EQ(small.entries.size(), 2u);
    EXPECT_EQ(small.entries[1].dataPart, "b");
    EXPECT_EQ(small.skippedDataLines, 2u);

    std::string bytes;
    // kMaxCities + 1 data lines, each after a comment, show that comments do not use up the limit:
    // exactly one data line is skipped.
    for (std::size_t i = 0; i < kMaxCities + 1; ++i) {
        bytes += "* comment\r\n" + kDenver + "\r\n";
    }
    const CityCatalogue full = parseCityFile(bytes);
    EXPECT_EQ(full.entries.size(), kMaxCities);
    EXPECT_EQ(full.skippedDataLines, 1u);
}

TEST(CityFile, HeaderBlockIsTwelveExactCommentLines) {
    const std::vector<std::string_view> expected = {
        "* City Name (chr$(46) between city, state or city country)",
        "* Latitude Direction (N or S)",
        "* Latitude Degrees",
        "* Latitude Minutes",
        "* Longitude Direction (E or W)",
        "* Longitude Degrees",
        "* Longitude Minutes",
        "*   Time Zone Code",
        "*   Automatic Daylight Savings (USA) Flag (Y or N) (chr$(46)after",
        "*   Three letter country (chr$(46) after",
        "*   Pre-Sort Key (A thru D)",
        "*",
    };
    // Lines are joined by CR LF with none after the last one; the default file adds that final CR
    // LF.
    std::string joined;
    for (const std::string_view line : expected) {
        joined += (joined.empty() ? "" : "\r\n") + std::string(line);
    }
    EXPECT_EQ(headerBlock(), joined);

    const std::string file = defaultFileBytes(kDenver);
    EXPECT_EQ(file, joined + "\r\n" + kDenver + "\r\n");
    // All twelve header lines are comments, so only the city becomes an entry.
    const CityCatalogue catalogue = parseCityFile(file);
    ASSERT_EQ(catalogue.entries.size(), 1u);
    EXPECT_EQ(catalogue.entries[0].displayName, "Denver, CO");
}

TEST(CityFile, AppendingEndsAnUnterminatedLastLineFirst) {
    struct Case {
        const char* name;
        std::string file;
        std::string appended;
    };
    const std::vector<Case> cases = {
        {"empty file", "", kDenver + "\r\n"},
        {"ends with CR LF", "a\r\n", kDenver + "\r\n"},
        {"ends with LF", "a\n", kDenver + "\r\n"},
        {"ends with CR", "a\r", kDenver + "\r\n"},
        {"unterminated", "a", "\r\n" + kDenver + "\r\n"},
        {"unterminated comment", "* c", "\r\n" + kDenver + "\r\n"},
    };
    // A CR LF goes in front only when the file is non-empty and its last byte is no line end; a
    // lone CR and a lone LF both count as ends. In every case the parse of file plus appended
    // bytes must end with Denver.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string appended = bytesToAppend(c.file, kDenver);
        EXPECT_EQ(appended, c.appended);
        const CityCatalogue catalogue = parseCityFile(c.file + appended);
        ASSERT_FALSE(catalogue.entries.empty());
        EXPECT_EQ(catalogue.entries.back().displayName, "Denver, CO");
    }
}

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
public:
    // The name joins a steady clock tick count with a random number so that concurrent runs do not
    // share a folder.
    TempFolder() {
        std::random_device random;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        m_path = fs::temp_directory_path() /
                 ("crepusk_cities_" + std::to_string(now) + "_" + std::to_string(random()));
        fs::create_directories(m_path);
    }
    // Owner rights on the folder are set back first so removal can enter it; the error_code
    // overloads keep both calls from throwing inside a destructor.
    ~TempFolder() {
        std::error_code error;
        fs::permissions(m_path, fs::perms::owner_all, error);
        fs::remove_all(m_path, error);
    }
    // Not copyable, so only one object ever removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return m_path; }
    // Writes one byte, creating the file or overwriting it.
    void touch(const std::string& name) const { std::ofstream(m_path / name) << "x"; }

private:
    fs::path m_path;
};

// The file findCityFile gives, as text, or "none".
std::string found(const fs::path& dir, std::string_view name) {
    const std::optional<fs::path> path = findCityFile(dir, name);
    return path ? path->string() : "none";
}

TEST(FindCityFile, IgnoresCaseAndPrefersTheExactName) {
    TempFolder folder;
    // Only City.txt exists, so every spelling of the name finds it.
    folder.touch("City.txt");
    for (const char* name : {"city.txt", "City.txt", "CITY.TXT", "cItY.TxT"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(found(folder.path(), name), (folder.path() / "City.txt").string());
    }

    // With three spellings present, an exact match wins; without one, name order picks CITY.TXT,
    // since capitals sort before lower case in byte order.
    folder.touch("CITY.TXT");
    folder.touch("city.txt");
    EXPECT_EQ(found(folder.path(), "city.txt"), (folder.path() / "city.txt").string());
    EXPECT_EQ(found(folder.path(), "City.txt"), (folder.path() / "City.txt").string());
    EXPECT_EQ(found(folder.path(), "CITY.TXT"), (folder.path() / "CITY.TXT").string());
    // No exact match: the first in name order.
    EXPECT_EQ(found(folder.path(), "city.TXT"), (folder.path() / "CITY.TXT").string());
}

TEST(FindCityFile, GivesNothingWithoutAFile) {
    TempFolder folder;
    // Each case is a near miss: a name with a suffix, a folder named like the file, and a file
    // that exists only in a subfolder.
    folder.touch("cities.txt.bak");
    fs::create_directory(folder.path() / "city.txt");
    fs::create_directory(folder.path() / "sub");
    std::ofstream(folder.path() / "sub" / "CITIES.TXT") << "x";

    EXPECT_EQ(found(folder.path(), "CITIES.TXT"), "none");
    EXPECT_EQ(found(folder.path(), "city.txt"), "none") << "a folder is no file";
    // A name with a folder part matches nothing, so the search never leaves the given folder, not
    // even through ".." back into it.
    EXPECT_EQ(found(folder.path(), "sub/CITIES.TXT"), "none");
    EXPECT_EQ(found(folder.path() / "sub", "../sub/CITIES.TXT"), "none");
    // An empty name, a missing folder and a folder path that is really a file all give none.
    EXPECT_EQ(found(folder.path(), ""), "none");
    EXPECT_EQ(found(folder.path() / "missing", "CITIES.TXT"), "none");
    EXPECT_EQ(found(folder.path() / "cities.txt.bak", "CITIES.TXT"), "none");
}

TEST(FindCityFile, GivesNothingForAnUnreadableFolder) {
    TempFolder folder;
    const fs::path locked = folder.path() / "locked";
    fs::create_directory(locked);
    std::ofstream(locked / "city.txt") << "x";
    // Removing all rights makes the folder unreadable for most users; the probe checks whether
    // that holds for the current one.
    fs::permissions(locked, fs::perms::none);
    std::error_code error;
    fs::directory_iterator probe(locked, error);
    // Rights are given back before skipping so that TempFolder can still remove the folder.
    if (!error) {
        fs::permissions(locked, fs::perms::owner_all);
        GTEST_SKIP() << "permissions do not bind this user";
    }
    // An exact name and one of another case both give none, so a failed listing is reported as no
    // file.
    EXPECT_EQ(found(locked, "CITY.TXT"), "none");
    EXPECT_EQ(found(locked, "city.txt"), "none");
    // Restored before TempFolder removes the folder.
    fs::permissions(locked, fs::perms::owner_all);
}

}  // namespace
}  // namespace crepusk
