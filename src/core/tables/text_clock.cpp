// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/text_clock.h"

#include <algorithm>
#include <utility>

#include "sky/sun_event.h"
#include "tables/table_text.h"

namespace crepusk {

TextClock::TextClock(Writer writer) : writer_(std::move(writer)) {
    if (!writer_) return;
    width_ = 0;
    for (int minute = 0; minute < 24 * 60; ++minute) {
        width_ = std::max(width_, terminalWidth(writer_(minute)));
    }
}

std::string TextClock::text(int minuteOfDay) const {
    return writer_ ? writer_(minuteOfDayOf(minuteOfDay)) : clockText(minuteOfDay);
}

namespace {

// East Asian wide and full-width code points (Unicode's EastAsianWidth W
// and F), in the blocks a clock or a place name can hold.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

std::size_t terminalWidth(std::string_view text) {
    std::size_t cells = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence's length by its lead byte; a stray byte counts as one.
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        cells += isWide(c) ? 2 : 1;
        i += length;
    }
    return cells;
}

std::string padRight(std::string text, std::size_t width) {
    const std::size_t cells = terminalWidth(text);
    if (cells < width) text.append(width - cells, ' ');
    return text;
}

}  // namespace crepusk
