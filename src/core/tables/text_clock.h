// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a text table writes a time of day. The default is the 24-hour "HH:MM"
// the tables have always had; the command line can give another clock (the
// 12-hour "6:28p", the locale's "6:28 PM") as a writer, and the tables widen
// their time columns to the widest time that clock writes.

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
    // The most terminal cells text() takes for any minute of the day.
    std::size_t width() const { return width_; }
    // Whether this is the default "HH:MM" clock.
    bool isDefault() const { return !writer_; }

private:
    Writer writer_;
    std::size_t width_ = 5;
};

// The cells a terminal gives the UTF-8 text: two for an East Asian wide or
// full-width character (the Hangul of a Korean clock's "오후 6:28", CJK
// ideographs), one for any other.
std::size_t terminalWidth(std::string_view text);

// text padded with blanks to width terminal cells.
std::string padRight(std::string text, std::size_t width);

}  // namespace crepusk
