// SPDX-License-Identifier: GPL-3.0-or-later
#include "cities/code_page.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace crepusk {
namespace {

// Code points of the bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves
// unassigned stand for the control character of the same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// Bytes below 0x80 and from 0xA0 up have the code point of the same number; only 0x80 to 0x9F go
// through the table.
char32_t codePointOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

// Any other code point has no byte, including one from 0x80 to 0x9F that the table does not hold.
// The reverse lookup is a linear search over the 32 table entries, giving the byte at that entry's
// position.
std::optional<unsigned char> byteOfCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// The length is chosen by range: 1 byte below 0x80, 2 below 0x800, 3 below 0x10000, else 4. For
// example, U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9. There is no check for surrogates or
// values above 0x10FFFF, so callers pass only code points from the table or from readUtf8.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads one UTF-8 sequence at pos and advances pos past it. Returns nothing
// (pos unchanged) for a malformed, overlong, surrogate or out-of-range
// sequence.
std::optional<char32_t> readUtf8(std::string_view text, std::size_t& pos) {
    // The caller must ensure pos < text.size(); utf8ToCp1252's loop condition guarantees it.
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before any continuation byte is read.
    if (text.size() - pos < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms; for example, C0 80 decodes to 0, below 0x80. Lead bytes
    // F5 to F7 pass the mask but give values above 0x10FFFF, which are refused here.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += length;
    return cp;
}

std::string describeCodePoint(char32_t cp) {
    char number[16];
    // %04X pads to at least four hex digits, for example "U+012B"; code points above 0xFFFF get
    // five or six.
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(cp));
    // Control characters have no visible form worth quoting.
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
        return number;
    }
    std::string text = "\"";
    appendUtf8(text, cp);
    return text + "\" (" + number + ")";
}

std::string describeInvalidByte(unsigned char byte) {
    char text[48];
    // The "byte " prefix followed by "0x" and two hex digits is the layout composeDataLine's
    // encode step takes apart to get "0xFF".
    std::snprintf(text, sizeof text, "byte 0x%02X (not valid UTF-8)", static_cast<unsigned>(byte));
    return text;
}

}  // namespace

// Every byte maps to some code point, so this conversion cannot fail. The reserve at the input
// size is only a lower bound, since high bytes take two or three UTF-8 bytes.
std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        appendUtf8(out, codePointOfByte(static_cast<unsigned char>(c)));
    }
    return out;
}

// Conversion stops at the first bad character and returns nothing. badCharacter may be null and is
// written only on failure. For invalid UTF-8, the byte reported is the first byte of the sequence
// that failed, not the byte that broke it.
std::optional<std::string> utf8ToCp1252(std::string_view utf8, std::string* badCharacter) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const std::optional<char32_t> cp = readUtf8(utf8, pos);
        if (!cp) {
            if (badCharacter) {
                *badCharacter = describeInvalidByte(static_cast<unsigned char>(utf8[start]));
            }
            return std::nullopt;
        }
        const std::optional<unsigned char> byte = byteOfCodePoint(*cp);
        if (!byte) {
            if (badCharacter) {
                *badCharacter = describeCodePoint(*cp);
            }
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

// CR, LF and CR LF each end one line. For example, "a\r\n\nb" gives "a", "", "b", while LF CR
// counts as two breaks. A final line end adds no empty last line, so "a\n" gives just "a", and
// empty text gives no lines.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

}  // namespace crepusk
