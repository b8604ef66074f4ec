// SPDX-License-Identifier: GPL-3.0-or-later
#include "cities/city_file.h"

#include <algorithm>
#include <system_error>

#include "cities/code_page.h"

namespace crepusk {
namespace {

// Every line the writers add ends with CR LF, whatever line ends the rest of the file uses.
constexpr std::string_view kLineEnd = "\r\n";

constexpr std::string_view kHeaderBlock =
    "* City Name (chr$(46) between city, state or city country)\r\n"
    "* Latitude Direction (N or S)\r\n"
    "* Latitude Degrees\r\n"
    "* Latitude Minutes\r\n"
    "* Longitude Direction (E or W)\r\n"
    "* Longitude Degrees\r\n"
    "* Longitude Minutes\r\n"
    "*   Time Zone Code\r\n"
    "*   Automatic Daylight Savings (USA) Flag (Y or N) (chr$(46)after\r\n"
    "*   Three letter country (chr$(46) after\r\n"
    "*   Pre-Sort Key (A thru D)\r\n"
    "*";

// Only A to Z are lowered, so bytes above 0x7F compare exactly as they are.
char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

// The error_code overload makes a path that cannot be examined count as not a regular file,
// instead of throwing.
bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// Comment lines never count against maxEntries. For example, 2500 data lines with the default
// limit keep the first 2000 and set skippedDataLines to 500. The reserve is capped at maxEntries,
// so a very long file does not reserve past the limit.
CityCatalogue parseCityFile(std::string_view bytes, std::size_t maxEntries) {
    CityCatalogue catalogue;
    const std::vector<std::string_view> lines = splitLines(bytes);
    catalogue.entries.reserve(std::min(lines.size(), maxEntries));
    for (const std::string_view line : lines) {
        if (isCommentLine(line)) {
            continue;
        }
        if (catalogue.entries.size() < maxEntries) {
            catalogue.entries.push_back(splitDataLine(line));
        } else {
            ++catalogue.skippedDataLines;
        }
    }
    return catalogue;
}

std::string_view headerBlock() {
    return kHeaderBlock;
}

std::string bytesToAppend(std::string_view fileEnd, std::string_view line) {
    std::string bytes;
    // A file whose last byte is neither CR nor LF gets a line end first, so the new line does not
    // join the old last line. For example, "abc" gives CR LF, the line, CR LF, while "abc\n" gives
    // only the line and CR LF. An empty fileEnd gets no leading break.
    if (!fileEnd.empty() && fileEnd.back() != '\n' && fileEnd.back() != '\r') {
        bytes += kLineEnd;
    }
    bytes += line;
    bytes += kLineEnd;
    return bytes;
}

std::string defaultFileBytes(std::string_view line) {
    // The header block ends without a line end, so one is added before the line.
    std::string bytes(kHeaderBlock);
    bytes += kLineEnd;
    bytes += line;
    bytes += kLineEnd;
    return bytes;
}

std::optional<std::filesystem::path> findCityFile(const std::filesystem::path& dir,
                                                  std::string_view name) {
    // A name is one entry of dir, never a path leading elsewhere.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string_view::npos) {
        return std::nullopt;
    }
    // The exact name is tried first, so where names are case-sensitive it wins over files
    // differing only in case.
    const std::filesystem::path exact = dir / std::string(name);
    if (isRegularFile(exact)) {
        return exact;
    }

    std::error_code error;
    // Through the error_code constructor and increment, a folder that cannot be read, or a read
    // error partway through, ends the loop with whatever match was found so far.
    std::filesystem::directory_iterator it(dir, error);
    std::optional<std::filesystem::path> best;
    std::string bestName;
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        const std::string fileName = path.filename().string();
        if (!equalsIgnoringAsciiCase(fileName, name) || !isRegularFile(path)) {
            continue;
        }
        // Several case-insensitive matches are ordered by byte comparison, so the result does not
        // depend on directory order. For example, "CITIES.TXT" wins over "Cities.txt" because "I"
        // sorts before "i".
        if (!best || fileName < bestName) {
            best = path;
            bestName = fileName;
        }
    }
    return best;
}

}  // namespace crepusk
