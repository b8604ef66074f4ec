// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/coordinate_text.h"

#include <algorithm>

namespace crepusk {

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so one multibyte character
// counts as one.
std::size_t characters(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string coordinateText(bool negative, std::string_view degrees, std::string_view minutes) {
    std::string text;
    text.reserve(degrees.size() + minutes.size() + 3);
    if (negative) text += '-';
    text += degrees;
    text += '.';
    // Only a single-character minutes text is zero-filled. An empty text stays empty, and longer
    // texts are copied as given.
    if (characters(minutes) == 1) text += '0';
    text += minutes;
    return text;
}

}  // namespace crepusk
