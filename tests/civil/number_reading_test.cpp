// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "civil/packed_number.h"

namespace crepusk {
namespace {

// The packed value holds minutes in the first two decimals and seconds in the next two, and half a
// second (1/7200 degree, about 0.0001389) is added away from zero. For example, 40.45 gives 40 +
// 45/60 + 0.0001389 = 40.7501389, and 40.4530 gives 40 + 45/60 + 30/3600 + 0.0001389 = 40.7584722.
TEST(DegMinToDecimal, WholeMinutesComeOutHalfASecondHigh) {
    struct Case {
        double packed;
        double decimal;
    };
    const Case cases[] = {
        {40.45, 40.7501389},     {-5, -5.0001389},
        {-3.3, -3.5001389},      {-3.45, -3.7501389},
        {0.44, 0.7334722},       {5.3, 5.5001389},
        {-0.3, -0.5001389},      {0, 0.0001389},
        {74, 74.0001389},        {40.5, 40.8334722},
        {-151.13, -151.2168056}, {40.4530, 40.7584722},  // seconds in the third and fourth decimals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed);
        // The expected values have seven decimals, so 5e-8 allows only their own rounding.
        EXPECT_NEAR(DegMinToDecimal(c.packed), c.decimal, 5e-8);
    }
}

TEST(DegMinToDecimal, SignBelongsToTheWholeValue) {
    EXPECT_EQ(DegMinToDecimal(-0.30), -DegMinToDecimal(0.30));
    EXPECT_LT(DegMinToDecimal(-0.30), 0);
    EXPECT_EQ(DegMinToDecimal(-40.45), -DegMinToDecimal(40.45));
    // Negative zero is not below zero and converts as zero.
    EXPECT_EQ(DegMinToDecimal(-0.0), DegMinToDecimal(0.0));
}

// Reads an optional single sign, digits and at most one point with digits, with no exponent.
// Anything else ends the number. If no digit is read, including text that starts with a blank, the
// result is 0.
TEST(ReadLeadingNumber, ReadsTheLongestNumberAtTheStart) {
    struct Case {
        const char* name;
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"degrees and minutes", "74.00", 74},
        {"east", "-151.13", -151.13},
        {"explicit plus", "+0.44", 0.44},
        {"one minute digit", "40.5", 40.5},
        {"no degrees", ".30", 0.3},
        {"no degrees, negative", "-.30", -0.3},
        {"no minutes", "5.", 5},
        {"leading zeros", "007.05", 7.05},
        {"second point ends the number", "1.2.3", 1.2},
        {"letter ends the number", "12abc", 12},
        {"no exponent", "1e5", 1},
        {"colon ends the number", "-3:30", -3},
        {"empty", "", 0},
        {"lone point", ".", 0},
        {"sign and point", "-.", 0},
        {"lone sign", "-", 0},
        {"letter first", "W12", 0},
        {"blank first", " 12", 0},
        {"two signs", "--5", 0},
        {"mixed signs", "+-5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readLeadingNumber(c.text), c.value);
    }
}

// A value past the double range comes back as plus or minus HUGE_VAL, and one too small to
// represent comes back as 0. A 301-digit number stays exact to about fourteen places.
TEST(ReadLeadingNumber, DigitsBeyondDoubleRange) {
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(readLeadingNumber(huge), HUGE_VAL);
    EXPECT_EQ(readLeadingNumber("-" + huge + ".5"), -HUGE_VAL);
    EXPECT_EQ(readLeadingNumber("0." + std::string(400, '0') + "1"), 0);
    EXPECT_NEAR(readLeadingNumber("1" + std::string(300, '0')), 1e300, 1e286);
}

}  // namespace
}  // namespace crepusk
