// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// City files are single-byte text in Windows-1252. The five bytes that
// Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same number, so every byte of a file survives a
// read and a write back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crepusk {

// Decodes Windows-1252 bytes to UTF-8. Never fails.
std::string cp1252ToUtf8(std::string_view bytes);

// Encodes UTF-8 text to Windows-1252. Returns nothing when a character has no
// byte in the code page, or the text is not valid UTF-8; badCharacter (when
// given) then receives a description of the first such character, for
// example "\"ā\" (U+0101)".
std::optional<std::string> utf8ToCp1252(std::string_view utf8, std::string* badCharacter = nullptr);

// Splits text into lines without their line ends. A line ends with CR LF, LF
// or a lone CR; a last line without a line end is still a line; a line end at
// the very end adds no empty line.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace crepusk
