// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's coordinate text from a place's direction, degrees and minutes.

#include <gtest/gtest.h>

#include "sky/coordinate_text.h"

namespace crepusk {
namespace {

// The sign comes first and the degrees keep their leading zeros. A single minute character gets a
// leading 0, so "5" reads as 74.05 and not 74.50. The count is of characters, not bytes, so the
// two-byte é is padded too. Empty or longer parts pass through unchanged.
TEST(CoordinateText, JoinsSignDegreesAndMinutes) {
    const struct {
        const char* name;
        bool negative;
        const char* degrees;
        const char* minutes;
        const char* text;
    } cases[] = {
        {"worked example latitude", false, "40", "45", "40.45"},
        {"east longitude", true, "074", "00", "-074.00"},
        {"one minute digit means minutes", false, "74", "5", "74.05"},
        {"two minute digits stay", false, "5", "07", "5.07"},
        {"one character of two bytes, not a digit, is still filled", false, "40", "\u00E9",
         "40.0\u00E9"},
        {"empty boxes", false, "", "", "."},
        {"empty boxes, south", true, "", "", "-."},
        {"empty degrees", false, "", "30", ".30"},
        {"three minute characters stay", false, "40", "123", "40.123"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coordinateText(c.negative, c.degrees, c.minutes), c.text) << c.name;
    }
}

}  // namespace
}  // namespace crepusk
