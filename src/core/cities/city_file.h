// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole city files: parsing their bytes, the bytes the writers add, and
// finding a file in a folder whatever the case of its name.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cities/city_line.h"

namespace crepusk {

// The most entries a catalogue holds.
inline constexpr std::size_t kMaxCities = 2000;

struct CityCatalogue {
    std::vector<CityEntry> entries;    // data lines in file order, at most maxEntries
    std::size_t skippedDataLines = 0;  // data lines beyond maxEntries, not kept
};

// Parses the bytes of a city file: comment lines are skipped, every other line
// is an entry (splitLines decides the lines).
CityCatalogue parseCityFile(std::string_view bytes, std::size_t maxEntries = kMaxCities);

// The twelve comment lines of a default city file joined by CR LF, without a
// line end after the last.
std::string_view headerBlock();

// The bytes to append to a file that ends with fileEnd (its last bytes, or all
// of it) so that it gains line as its new last line: a CR LF first when the
// file is not empty and its last line has no line end, then the line and CR LF.
std::string bytesToAppend(std::string_view fileEnd, std::string_view line);

// The whole content of a default city file: the header block and the line,
// each ended by CR LF.
std::string defaultFileBytes(std::string_view line);

// The path of the file in dir whose name equals name ignoring ASCII case:
// dir/name itself when it exists, else the first match in name order; nothing
// when there is none or dir cannot be read. Only regular files (or links to
// them) count, and a name that is empty, "." or "..", or holds "/" or "\",
// gives nothing. Never throws.
std::optional<std::filesystem::path> findCityFile(const std::filesystem::path& dir,
                                                  std::string_view name);

}  // namespace crepusk
