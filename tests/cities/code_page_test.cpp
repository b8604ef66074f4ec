// SPDX-License-Identifier: GPL-3.0-or-later
#include "cities/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace crepusk {
namespace {

// Every byte, including those Windows-1252 leaves unassigned, must decode and encode back to
// itself, so a file's bytes survive a read and rewrite.
TEST(CodePage, EveryByteSurvivesDecodeAndEncode) {
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes += static_cast<char>(byte);
    }
    const std::string utf8 = cp1252ToUtf8(allBytes);
    std::string bad;
    // bad receives the description of the first character that cannot be stored; it is streamed
    // here only to explain a failure.
    const std::optional<std::string> back = utf8ToCp1252(utf8, &bad);
    ASSERT_TRUE(back.has_value()) << bad;
    EXPECT_EQ(*back, allBytes);
}

TEST(CodePage, DecodesToUnicode) {
    struct Case {
        const char* name;
        std::string_view bytes;
        std::string_view utf8;
    };
    // Unassigned bytes such as 0x81 decode to the control character of the same number. The other
    // bytes from 0x80 to 0x9F decode to their letters, and bytes from 0xA0 up match Latin-1.
    const Case cases[] = {
        {"ascii", "Denver, CO", "Denver, CO"},
        {"euro", "\x80", "\u20AC"},
        {"unassigned 0x81", "\x81", "\u0081"},
        {"unassigned 0x8D", "\x8D", "\u008D"},
        {"unassigned 0x8F", "\x8F", "\u008F"},
        {"unassigned 0x90", "\x90", "\u0090"},
        {"unassigned 0x9D", "\x9D", "\u009D"},
        {"ellipsis", "\x85", "\u2026"},
        {"y diaeresis 0x9F", "\x9F", "\u0178"},
        {"no-break space", "\xA0", "\u00A0"},
        {"latin-1 range", "Z\xFCrich \xFF", "Z\u00FCrich \u00FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cp1252ToUtf8(c.bytes), c.utf8);
        // Each case is also run backwards, so decoding and encoding are checked as inverses.
        EXPECT_EQ(utf8ToCp1252(c.utf8), std::string(c.bytes));
    }
}

TEST(CodePage, RefusesWhatItCannotHoldAndNamesIt) {
    struct Case {
        const char* name;
        std::string_view utf8;
        std::string_view description;
    };
    // A character with no byte is described by the character in quotes and its U+ number. The
    // control U+0080 gets only its number; it has no byte because 0x80 holds the euro sign.
    // Malformed UTF-8 is described by its first bad byte.
    const Case cases[] = {
        {"latin extended", "R\u012Bga", "\"\u012B\" (U+012B)"},
        {"first bad character is named", "a\u0141\u0101", "\"\u0141\" (U+0141)"},
        {"outside the basic plane", "\U0001F600", "\"\U0001F600\" (U+1F600)"},
        {"control 0x80 that is not in the code page", "\u0080", "U+0080"},
        {"truncated sequence", "ab\xC3", "byte 0xC3 (not valid UTF-8)"},
        {"lone continuation byte", "\x80", "byte 0x80 (not valid UTF-8)"},
        {"overlong slash", "\xC0\xAF", "byte 0xC0 (not valid UTF-8)"},
        {"surrogate", "\xED\xA0\x80", "byte 0xED (not valid UTF-8)"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "byte 0xF4 (not valid UTF-8)"},
        {"invalid lead byte", "\xFF", "byte 0xFF (not valid UTF-8)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bad;
        EXPECT_FALSE(utf8ToCp1252(c.utf8, &bad).has_value());
        EXPECT_EQ(bad, c.description);
        // The overload without a description pointer refuses the same texts.
        EXPECT_FALSE(utf8ToCp1252(c.utf8).has_value());
    }
}

TEST(SplitLines, AcceptsEveryLineEnd) {
    struct Case {
        const char* name;
        std::string_view text;
        std::vector<std::string_view> lines;
    };
    // CR LF, a lone LF and a lone CR each end a line, and LF followed by CR counts as two ends. A
    // line end at the very end of the text adds no empty line.
    const Case cases[] = {
        {"empty text", "", {}},
        {"no line end", "a", {"a"}},
        {"CR LF at the end", "a\r\n", {"a"}},
        {"LF at the end", "a\n", {"a"}},
        {"CR at the end", "a\r", {"a"}},
        {"CR LF between", "a\r\nb", {"a", "b"}},
        {"lone CR between", "a\rb", {"a", "b"}},
        {"mixed ends, last unterminated", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"empty line with CR LF", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"empty line with CR", "a\r\rb", {"a", "", "b"}},
        {"LF then CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"only a line end", "\r\n", {""}},
        {"blanks are a line", "  \n", {"  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitLines(c.text), c.lines);
    }
}

}  // namespace
}  // namespace crepusk
