// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil/zone_table.h"

#include <algorithm>
#include <cmath>

#include "civil/packed_number.h"

namespace crepusk {

namespace {

// The order is the zone numbering: zoneNumberOfCode returns index + 1, so moving an entry
// renumbers zones. The codes are distinct, so the first match is the only one.
constexpr std::array<std::string_view, kZoneCount> kEntries = {
    "Bering Time (BST)  -11:00",
    "Cook Islands Time (CIT)  -10:30",
    "Hawaii/Alaska Time (HST)  -10:00",
    "Marquesas Island Time (MIT)  -9:30",
    "Yukon Time (YST)  -9:00",
    "Pitcairn Island Time (PIT)  -8:30",
    "Pacific Time (PST)  -8:00",
    "Mountain Time (MST)  -7:00",
    "Central Time (CST)  -6:00",
    "Eastern Time (EST)  -5:00",
    "Atlantic Time (AST)  -4:00",
    "Guyana Time (GUY)  -3:45",
    "Surinam Time (SNM)  -3:30",
    "Newfoundland Time (NFT)  -3:30",
    "Zone 3 West (W03)  -3:00",
    "Zone 2 West (W02)  -2:00",
    "Zone 1 West (W01)  -1:00",
    "Greenwich Mean Time (GMT)   +0:00",
    "Liberia Time (LIB)  +0:44",
    "West European Time (WUT)  +1:00",
    "East European Time (EUT)  +2:00",
    "Zone 3 East (E03)  +3:00",
    "Iran Time (IRA)  +3:30",
    "Zone 4 East (E04)  +4:00",
    "Afganistan Time (AFT)  +4:30",
    "Zone 5 East (E05)  +5:00",
    "India Time (IND)  +5:30",
    "Zone 6 East (E06)  +6:00",
    "Burma Time (BUR)  +6:30",
    "Zone 7 East (E07)  +7:00",
    "Malaysia Time (MAT)  +7:30",
    "Zone 8 East (E08)  +8:00",
    "West Australia Time (WAT)  +8:00",
    "Zone 9 East (E09)  +9:00",
    "Central Australia (CAT)  +9:30",
    "Zone 10 East (E10)  +10:00",
    "East Australia Time (EAT)  +10:00",
    "Zone 11 East (E11)  +11:00",
    "Eastern Ocean Time (EOT)  +11:30",
    "Zone 12 East (E12)  +12:00",
    "USSR Far East Zone (E13)  +13:00",
};

std::string_view trimBlanks(std::string_view text) {
    // Only blanks are trimmed, not tabs; an empty or all-blank text gives an empty view, which
    // reads as 0.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

// A reference to the static table, valid for the whole run.
const std::array<std::string_view, kZoneCount>& zoneEntries() {
    return kEntries;
}

std::string zoneCodeOf(std::string_view entry) {
    const auto open = entry.find('(');
    if (open == std::string_view::npos) {
        return {};
    }
    // substr stops at the end of the text, so fewer than three characters after "(" give a shorter
    // code, not an error.
    return std::string(entry.substr(open + 1, 3));
}

double zoneOffsetOf(std::string_view entry) {
    const auto close = entry.find(')');
    // Reading only after ")" keeps digits in names such as "Zone 3 West" out of the offset.
    const std::string_view rest = close == std::string_view::npos ? entry : entry.substr(close + 1);
    std::string number(trimBlanks(rest));
    // Only the first colon becomes a point: "-3:30" becomes "-3.30", read as -3.3, minutes in the
    // two decimals.
    if (const auto colon = number.find(':'); colon != std::string::npos) {
        number[colon] = '.';
    }
    return readLeadingNumber(number);
}

int zoneNumberOfCode(std::string_view code) {
    std::string key;
    key.reserve(code.size() + 2);
    // The parentheses make the match whole: "E1" searches "(E1)", which "(E12)" does not hold, and
    // an empty code searches "()", which no entry holds.
    key.append("(").append(code).append(")");
    for (int k = 0; k < kZoneCount; ++k) {
        if (kEntries[static_cast<std::size_t>(k)].find(key) != std::string_view::npos) {
            return k + 1;
        }
    }
    return 0;
}

int zoneOffsetMinutes(double packedOffset) {
    if (!std::isfinite(packedOffset)) return 0;
    // Clamping to 100 days of minutes keeps the int conversion in range for huge inputs;
    // non-finite ones were already mapped to 0.
    constexpr double kMaxMinutes = 100.0 * 24 * 60;
    const double magnitude = std::fabs(packedOffset) + 0.00005;
    const double hours = std::floor(magnitude);
    // As in offsetMinutes: -3.45 gives 3 hours and floor(45.005) = 45 minutes, so -225.
    const double minutes = std::floor((magnitude - hours) * 100);
    const double total = std::clamp(hours * 60 + minutes, 0.0, kMaxMinutes);
    const int value = static_cast<int>(total);
    return packedOffset < 0 ? -value : value;
}

}  // namespace crepusk
