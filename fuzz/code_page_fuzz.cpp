// SPDX-License-Identifier: GPL-3.0-or-later
// The code page both ways: any bytes decode to UTF-8 that encodes back to the
// same bytes, and any text that encodes decodes back to itself.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cities/code_page.h"
#include "fuzz_check.h"

using namespace crepusk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string text = cp1252ToUtf8(bytes);
    const std::optional<std::string> back = utf8ToCp1252(text);
    FUZZ_CHECK(back && *back == bytes);

    std::string bad;
    const std::optional<std::string> encoded = utf8ToCp1252(bytes, &bad);
    if (encoded) {
        FUZZ_CHECK(cp1252ToUtf8(*encoded) == bytes);
        FUZZ_CHECK(encoded->size() <= bytes.size());
    } else {
        FUZZ_CHECK(!bad.empty());
    }
    return 0;
}
