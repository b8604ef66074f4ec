// SPDX-License-Identifier: GPL-3.0-or-later
// The writer round trip: a record the writer accepts reads back to the same
// fields (name and state trimmed of blanks, as the reader trims them), and
// what it reads back as is accepted again and reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "cities/city_file.h"
#include "cities/city_line.h"
#include "cities/city_writer.h"
#include "cities/code_page.h"
#include "fuzz_check.h"

using namespace crepusk;

namespace {

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The fields of a record, separated by 0x1F in the input.
CityRecord recordOf(std::string_view input) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 9) {
        const std::size_t end = input.find('\x1F', start);
        parts.emplace_back(input.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    parts.resize(10);
    CityRecord record;
    record.name = parts[0];
    record.region = parts[1];
    record.latDir = parts[2];
    record.latDeg = parts[3];
    record.latMin = parts[4];
    record.longDir = parts[5];
    record.longDeg = parts[6];
    record.longMin = parts[7];
    record.zoneCode = parts[8];
    record.autoDst = !parts[9].empty();
    return record;
}

CityEntry readBack(const std::string& line) {
    const CityCatalogue catalogue = parseCityFile(bytesToAppend("", line));
    FUZZ_CHECK(catalogue.entries.size() == 1);
    return catalogue.entries.front();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The input as the fields of a record, and as a display name that the
    // dialog splits, with valid coordinates.
    CityRecord typed;
    std::tie(typed.name, typed.region) = splitDisplayName(input);
    typed.latDir = "N";
    typed.latDeg = "1";
    typed.latMin = "2";
    typed.longDir = "W";
    typed.longDeg = "3";
    typed.longMin = "4";
    typed.zoneCode = "MST";
    for (const CityRecord& record : {recordOf(input), typed}) {
        const ComposeResult result = composeDataLine(record);
        if (!result.ok()) {
            FUZZ_CHECK(result.line.empty() && result.field != CityField::None);
            continue;
        }
        FUZZ_CHECK(result.field == CityField::None);
        const CityEntry entry = readBack(result.line);
        const std::string name = trimmed(record.name);
        const std::string region = trimmed(record.region);
        const std::string shown = region.empty() ? name : name + ", " + region;
        FUZZ_CHECK(cp1252ToUtf8(entry.displayName) == shown);
        const CityFields fields = readFixedColumns(entry.dataPart);
        FUZZ_CHECK(fields.latDir == record.latDir && fields.longDir == record.longDir);
        FUZZ_CHECK(fields.latDeg == zeroFill(record.latDeg, 2));
        FUZZ_CHECK(fields.latMin == zeroFill(record.latMin, 2));
        FUZZ_CHECK(fields.longDeg == zeroFill(record.longDeg, 3));
        FUZZ_CHECK(fields.longMin == zeroFill(record.longMin, 2));
        FUZZ_CHECK(cp1252ToUtf8(fields.zoneCode) == record.zoneCode);
        FUZZ_CHECK(fields.autoDst == record.autoDst);

        // Written again from what it reads back as, it reads back the same.
        CityRecord again = record;
        std::tie(again.name, again.region) = splitDisplayName(shown);
        const ComposeResult rewritten = composeDataLine(again);
        FUZZ_CHECK(rewritten.ok());
        FUZZ_CHECK(readBack(rewritten.line) == entry);
    }
    return 0;
}
