// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers a place is typed in: coordinates and zone offsets as the
// location dialog holds them, in the packed form D.MM (degrees or hours, then
// two decimals of minutes). Reading a text never fails; see each function.

#include <cmath>
#include <cstdint>
#include <string_view>

namespace crepusk {

// std::floor without a library call: below 2^52 in magnitude the conversion
// to a whole number is exact; larger values and values that are not numbers
// go to std::floor. The one difference: -0 gives +0, which compares equal.
inline double floorExact(double x) {
    if (!(std::fabs(x) < 0x1p52)) {
        return std::floor(x);
    }
    const double truncated = static_cast<double>(static_cast<std::int64_t>(x));
    return truncated > x ? truncated - 1 : truncated;
}

// Converts a packed degrees.minutes number (D.MMSS: whole degrees or hours,
// two decimals of minutes, further decimals of seconds; the sign belongs to
// the whole value) to decimal degrees or hours. A tolerance of 0.00005 is
// added before the value is taken apart, so whole minutes come out half a
// second above the exact value: 40.45 gives 40.7501389, -3.3 gives -3.5001389.
// Inline, as the almanac method's preparation takes it.
inline double DegMinToDecimal(double packed) {
    constexpr double kPackTolerance = 0.00005;
    double sign = 1;
    double a = packed;
    if (packed < 0) {
        sign = -1;
        a = -packed;
    }
    const double v = a + kPackTolerance;
    const double d = floorExact(v);
    const double r = (v - d) * 100;
    const double m = floorExact(r);
    const double s = (r - m) * 100;
    return sign * ((m / 60 + d) + s / 3600);
}

// Reads a decimal number from the start of a text: an optional "+" or "-",
// digits, at most one decimal point. Reading stops at the first character that
// cannot continue the number; a text without digits ("", ".", "-.", "W")
// reads as 0. Never fails. Texts of at most 15 digits (every text the
// location dialog can build) are read by a short exact path; longer ones by
// readLeadingNumberGeneral. Both give the same double, bit for bit.
double readLeadingNumber(std::string_view text);

// The general reader behind readLeadingNumber, for any number of digits:
// the correctly rounded value of the digits read, infinite when they exceed
// the range of a double.
double readLeadingNumberGeneral(std::string_view text);

}  // namespace crepusk
