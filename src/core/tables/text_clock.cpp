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
        width_ = std::max(width_, characterCount(writer_(minute)));
    }
}

std::string TextClock::text(int minuteOfDay) const {
    return writer_ ? writer_(minuteOfDayOf(minuteOfDay)) : clockText(minuteOfDay);
}

std::size_t characterCount(std::string_view text) {
    std::size_t characters = 0;
    for (char ch : text) characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return characters;
}

std::string padRight(std::string text, std::size_t width) {
    const std::size_t characters = characterCount(text);
    if (characters < width) text.append(width - characters, ' ');
    return text;
}

}  // namespace crepusk
