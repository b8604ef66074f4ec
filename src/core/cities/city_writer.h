// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Composing the data line of a place, as both writers of city files do.

#include <string>
#include <string_view>
#include <utility>

namespace crepusk {

// Splits a display name at its first comma: the name is the text before it,
// the state or country everything after it, unchanged. A text without comma
// is the name alone with an empty state.
std::pair<std::string, std::string> splitDisplayName(std::string_view displayName);

// Zero-fills a degrees or minutes text to width: a text of one character up to
// width - 1 characters shorter gets "0"s in front until it is width long.
// Empty texts and texts of width or more characters stay as they are.
std::string zeroFill(std::string_view text, std::size_t width);

// A place as the location dialog holds it, in UTF-8, the degree and minute
// texts already zero-filled.
struct CityRecord {
    std::string name;
    std::string region;  // state or country, as split off (leading blank kept)
    std::string latDir, latDeg, latMin;
    std::string longDir, longDeg, longMin;
    std::string zoneCode;
    bool autoDst = false;
    std::string zoneId;  // time-zone database id; empty: the line has none
};

// The field of a record a refusal is about, in the location dialog's order.
enum class CityField {
    None,
    CityName,
    Region,  // the state or country
    ZoneId,  // the time-zone database id
    LatitudeDirection,
    LatitudeDegrees,
    LatitudeMinutes,
    LongitudeDirection,
    LongitudeDegrees,
    LongitudeMinutes,
    ZoneCode,
};

// Why a record cannot be written; the window words it (with its field).
enum class CityRefusal {
    None,
    Empty,           // the name is empty once trimmed of blanks
    BeginsWithStar,  // the name would read as a comment
    HoldsComma,      // the name holds a comma
    HoldsLineBreakOrTab,
    HoldsControlCharacter,
    CannotStore,    // a character Windows-1252 cannot hold; detail names it
    NotUtf8,        // a byte that is not UTF-8; detail is its value ("0xFF")
    NotZoneIdText,  // not ASCII letters, digits and "/_+-." only
    TooLong,        // detail is the most characters it may have
    NotNorS,
    NotEorW,
    NotOneOrTwoDigits,
    NotOneToThreeDigits,
    NotThreeCharacters,
};

struct ComposeResult {
    std::string line;                   // Windows-1252 bytes, without line end; empty on error
    CityField field = CityField::None;  // on error: the field to correct
    CityRefusal refusal = CityRefusal::None;  // on error: why
    // CannotStore: the character and its code point ("\"\u012B\" (U+012B)");
    // NotUtf8: the byte ("0xFF"); TooLong: the largest length allowed ("29971").
    std::string detail;
    bool ok() const { return refusal == CityRefusal::None; }
};

// Composes the data line of a record:
//   name TAB region TAB latDir latDeg " " latMin " " longDir longDeg " "
//   longMin " " zoneCode " " Y|N " " TAB "XXX" TAB "D" [TAB zoneId]
// The zone id field is written only when the record has one, so a record
// without it gives the line it always gave.
// A line is composed only when it reads back to the same fields (name and
// state trimmed of blanks, as the reader trims them) and what it reads back as
// can be composed again. Every rule is checked on the text as it reads back.
// Refused, with the field named: a name that is empty or starts with "*" once
// trimmed of blanks; a name holding a comma; a name or region holding TAB, CR
// or LF or another control character (U+0000..U+001F, U+007F); a degrees or
// minutes text that is empty, not
// all digits or longer than its width (2, 2, 3, 2); a latitude direction
// other than "N" or "S", a longitude direction other than "E" or "W"; a zone
// code that is not three characters or holds TAB, CR or LF; a zone id that
// holds anything but ASCII letters, digits and "/_+-."; a state or
// country longer than 29971 characters once trimmed, or 29972 as given (less
// the zone id and its TAB when there is one: its line would be cut when read,
// or when written again from the shown name); a
// character Windows-1252 cannot hold, or text that is not valid UTF-8.
// Degree and minute texts shorter than their width are zero-filled.
ComposeResult composeDataLine(const CityRecord& record);

}  // namespace crepusk
