// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fixed table of 41 time zones. Each entry is one text: the zone's name,
// a blank, its three-character code in parentheses, two blanks (three for
// Greenwich) and the offset of its standard time, "+h:mm" or "-h:mm".

#include <array>
#include <string>
#include <string_view>

namespace crepusk {

inline constexpr int kZoneCount = 41;

// The entries in table order; index k - 1 holds entry k.
const std::array<std::string_view, kZoneCount>& zoneEntries();

// The code of an entry: the (at most) three characters after its first "(";
// empty when the entry holds no "(".
std::string zoneCodeOf(std::string_view entry);

// The offset number of an entry: the text after its first ")" (the whole text
// when there is none), trimmed of blanks, its first ":" read as a decimal
// point, read as a packed hours.minutes number. "-3:30" gives -3.3, "+0:44"
// gives 0.44, "" gives 0.
double zoneOffsetOf(std::string_view entry);

// The offset of a zone's standard time in minutes from a packed hours.minutes
// number (zoneOffsetOf): -3.3 gives -210, 0.44 gives 44, -3.45 gives -225.
int zoneOffsetMinutes(double packedOffset);

// The 1-based number of the first entry that holds "(" + code + ")", compared
// case-sensitively; 0 when none does.
int zoneNumberOfCode(std::string_view code);

}  // namespace crepusk
