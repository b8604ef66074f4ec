// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil/packed_number.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <system_error>

namespace crepusk {

namespace {

// Texts with at most this many digits are read by the short path: their
// digits form a whole number below 2^53 and their scale a power of ten that a
// double holds exactly, so one division gives the correctly rounded value.
constexpr std::size_t kShortPathDigits = 15;
constexpr std::array<double, kShortPathDigits + 1> kPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

double readLeadingNumber(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Unsigned arithmetic wraps harmlessly on a long run of digits; such a
    // text is read again by the general reader.
    std::uint64_t digits = 0;
    const char* const wholeStart = p;
    while (p != end && static_cast<unsigned char>(*p - '0') < 10) {
        digits = digits * 10 + static_cast<unsigned char>(*p - '0');
        ++p;
    }
    const auto wholeDigits = static_cast<std::size_t>(p - wholeStart);
    std::size_t decimals = 0;
    if (p != end && *p == '.') {
        const char* const fractionStart = ++p;
        while (p != end && static_cast<unsigned char>(*p - '0') < 10) {
            digits = digits * 10 + static_cast<unsigned char>(*p - '0');
            ++p;
        }
        decimals = static_cast<std::size_t>(p - fractionStart);
    }
    if (wholeDigits + decimals == 0) {
        return 0;
    }
    if (wholeDigits + decimals > kShortPathDigits) {
        return readLeadingNumberGeneral(text);
    }
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[decimals];
    return negative ? -magnitude : magnitude;
}

double readLeadingNumberGeneral(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t numberStart = pos;
    bool seenPoint = false;
    bool seenDigit = false;
    bool nonZeroWhole = false;
    for (; pos < text.size(); ++pos) {
        const char ch = text[pos];
        if (ch >= '0' && ch <= '9') {
            seenDigit = true;
            nonZeroWhole = nonZeroWhole || (!seenPoint && ch != '0');
        } else if (ch == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) {
        return 0;
    }
    const char* first = text.data() + numberStart;
    const char* last = text.data() + pos;
    double magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double, or so small that it reads as zero.
        magnitude = nonZeroWhole ? HUGE_VAL : 0.0;
    } else if (error != std::errc{} || end != last) {
        magnitude = 0;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace crepusk
