// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the lines of a city file. All texts here are the file's own
// Windows-1252 bytes; columns are counted in characters, which are bytes.
//
// A line whose first character is "*" is a comment. Every other line, an
// empty one included, is a data line of three TAB-separated parts:
//   name TAB state-or-country TAB data part
// The data part starts with fixed columns (counted from 1):
//   1 latitude direction, 2-3 degrees, 5-6 minutes,
//   8 longitude direction, 9-11 degrees, 13-14 minutes,
//   16-18 zone code, 20 automatic daylight-saving flag ("Y" sets it),
// then TAB, a three-letter country, TAB, a pre-sort key, and optionally TAB
// and the place's time-zone database id (such as "Europe/Amsterdam"). The
// data part keeps all of that tail as it is.

#include <cstddef>
#include <string>
#include <string_view>

namespace crepusk {

// The part of a line after a TAB is taken up to this many characters.
inline constexpr std::size_t kMaxPartLength = 30000;

bool isCommentLine(std::string_view line);

struct CityEntry {
    std::string displayName;  // "name, state" or the name alone
    std::string dataPart;     // fixed columns and tail, untrimmed
    friend bool operator==(const CityEntry&, const CityEntry&) = default;
};

// Splits a data line. The name is the text before the first TAB and the rest
// of the line follows it; the state is the text of that rest before its first
// TAB, and the data part what follows that TAB. Each text taken after a TAB is
// cut to kMaxPartLength characters. Without a TAB the name is empty and the
// data part is the whole line; with one TAB the state is empty and the data
// part is what follows the TAB. Name and state are trimmed of blanks (spaces)
// only; the data part is kept as it is.
CityEntry splitDataLine(std::string_view line);

struct CityFields {
    std::string latDir, latDeg, latMin;
    std::string longDir, longDeg, longMin;
    std::string zoneCode;  // columns 16-18, not trimmed
    bool autoDst = false;  // column 20 is exactly "Y"
    friend bool operator==(const CityFields&, const CityFields&) = default;
};

// Reads the fixed columns of a data part. Where the data part is short, a
// field holds the characters that exist, possibly none.
CityFields readFixedColumns(std::string_view dataPart);

// The time-zone database id of a data part: the field after the pre-sort key
// (the text after the data part's third TAB, up to a further TAB or the end),
// trimmed of blanks. Empty when the data part has no such field.
std::string readZoneId(std::string_view dataPart);

}  // namespace crepusk
