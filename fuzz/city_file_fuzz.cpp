// SPDX-License-Identifier: GPL-3.0-or-later
// The city file reader on any bytes: lines, entries, fixed columns. Each entry
// must keep the reader's promises; the sanitizers watch the memory.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cities/city_file.h"
#include "cities/city_line.h"
#include "cities/code_page.h"
#include "fuzz_check.h"

using namespace crepusk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CityCatalogue catalogue = parseCityFile(bytes, 50);
    std::size_t dataLines = 0;
    for (const std::string_view line : splitLines(bytes)) {
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string_view::npos);
        if (!isCommentLine(line)) ++dataLines;
    }
    FUZZ_CHECK(catalogue.entries.size() + catalogue.skippedDataLines == dataLines);
    FUZZ_CHECK(catalogue.entries.size() <= 50);

    for (const CityEntry& entry : catalogue.entries) {
        const std::string_view name = entry.displayName;
        FUZZ_CHECK(name.empty() || (name.front() != ' ' && name.back() != ' '));
        FUZZ_CHECK(entry.dataPart.size() <= kMaxPartLength);
        const CityFields fields = readFixedColumns(entry.dataPart);
        FUZZ_CHECK(fields.latDir.size() <= 1 && fields.latDeg.size() <= 2);
        FUZZ_CHECK(fields.latMin.size() <= 2 && fields.longDir.size() <= 1);
        FUZZ_CHECK(fields.longDeg.size() <= 3 && fields.longMin.size() <= 2);
        FUZZ_CHECK(fields.zoneCode.size() <= 3);
        // Every text read from a file encodes back to its bytes.
        FUZZ_CHECK(utf8ToCp1252(cp1252ToUtf8(entry.displayName)) == entry.displayName);
    }
    return 0;
}
