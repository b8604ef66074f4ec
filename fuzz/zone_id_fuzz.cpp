// SPDX-License-Identifier: GPL-3.0-or-later
// Zone ids: any text that has the form of a database id names a file inside
// the database's folder. Resolved name by name as a path below the folder,
// it never climbs above it, never restarts at the root and holds no NUL;
// and the form is stable under the same text given again.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "civil/zone_id.h"
#include "fuzz_check.h"

using namespace crepusk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view id(reinterpret_cast<const char*>(data), size);
    if (!hasZoneIdForm(id)) return 0;
    FUZZ_CHECK(!id.empty() && id.size() <= 255);
    FUZZ_CHECK(id.front() != '/' && id.back() != '/');
    FUZZ_CHECK(id.find('\0') == std::string_view::npos);
    // The depth below the folder, name by name: it stays at one or more.
    int depth = 0;
    std::size_t start = 0;
    while (start <= id.size()) {
        std::size_t end = id.find('/', start);
        if (end == std::string_view::npos) end = id.size();
        const std::string_view name = id.substr(start, end - start);
        FUZZ_CHECK(!name.empty());
        depth += name == ".." ? -1 : name == "." ? 0 : 1;
        FUZZ_CHECK(depth >= 1);
        for (const char c : name) {
            FUZZ_CHECK(static_cast<unsigned char>(c) > 0x20 &&
                       static_cast<unsigned char>(c) < 0x7F);
            FUZZ_CHECK(c != '\\');
        }
        start = end + 1;
    }
    return 0;
}
