// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a text table writes a time of day. The default is the 24-hour "HH:MM"
// the tables have always had; the command line can give another clock (the
// 12-hour "6:28p", the locale's "6:28 PM") as a writer, and the tables widen
// their time columns to the most characters that clock writes.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace crepusk {

class TextClock {
public:
    // Minutes after midnight (0..1439) to text, UTF-8.
    using Writer = std::function<std::string(int minuteOfDay)>;

    // "HH:MM", five characters.
    TextClock() = default;
    // writer's times; its width is measured over every minute of the day.
    explicit TextClock(Writer writer);

    // The time minuteOfDay (any int, wrapped into one day) on this clock.
    std::string text(int minuteOfDay) const;
    // The most characters text() gives for any minute of the day.
    std::size_t width() const { return width_; }
    // Whether this is the default "HH:MM" clock.
    bool isDefault() const { return !writer_; }

private:
    Writer writer_;
    std::size_t width_ = 5;
};

// The number of UTF-8 characters of text (a terminal shows each in one cell,
// the letters of the clocks and names the tables write).
std::size_t characterCount(std::string_view text);

// text padded with blanks to width characters, counting UTF-8 characters.
std::string padRight(std::string text, std::size_t width);

}  // namespace crepusk
