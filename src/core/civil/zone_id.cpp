// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil/zone_id.h"

namespace crepusk {

namespace {

bool allowedInName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '+' || c == '-';
}

}  // namespace

bool hasZoneIdForm(std::string_view id) {
    constexpr std::size_t kLongest = 255;
    // Empty and over-long ids fail here, so the loop always starts on a non-empty id.
    if (id.empty() || id.size() > kLongest) return false;
    std::size_t start = 0;
    while (true) {
        // Each pass checks one name up to the next slash; a leading, trailing or doubled slash
        // leaves an empty name and fails.
        std::size_t end = id.find('/', start);
        if (end == std::string_view::npos) end = id.size();
        const std::string_view name = id.substr(start, end - start);
        if (name.empty() || name == "." || name == "..") return false;
        // Only the listed ASCII characters pass, so NUL, blanks, backslashes and every byte of a
        // non-ASCII character fail.
        for (const char c : name) {
            if (!allowedInName(c)) return false;
        }
        if (end == id.size()) return true;
        start = end + 1;
    }
}

}  // namespace crepusk
