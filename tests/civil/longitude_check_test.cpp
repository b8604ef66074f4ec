// SPDX-License-Identifier: GPL-3.0-or-later
// The longitude and zone check: far from the zone's meridian, and near it
// with the other direction.

#include "civil/longitude_check.h"

#include <gtest/gtest.h>

#include "civil/zone_table.h"

namespace crepusk {
namespace {

// Turns a code into its table entry text. zoneNumberOfCode counts from 1, so one is taken off to
// index zoneEntries. It is only called with codes the table holds.
std::string entryOf(std::string_view code) {
    return std::string(zoneEntries()[static_cast<std::size_t>(zoneNumberOfCode(code) - 1)]);
}

// The cases show the rule. A warning needs the place to be more than 30 degrees from the zone's
// meridian, measured the short way round, and the flipped direction to bring it within 15 degrees.
// For example, 74°00′ E against 75° W is 149 degrees off, and flipped it is 1 degree off, so it
// warns. For 50°00′ E the flipped distance is 25, so there is no warning. The degrees in the text
// are rounded: 151°13′ against 150° E is 58.8, shown as 59.
TEST(LongitudeZoneWarning, Cases) {
    const struct {
        const char* name;
        const char* deg;
        const char* min;
        const char* dir;
        const char* code;
        const char* warning;  // nullptr: none
    } cases[] = {
        {"east picked in Eastern Time", "74", "00", "E", "EST",
         "74°00′ E is 149° from the meridian of Eastern Time (75° W): is the direction W?"},
        {"right direction", "74", "00", "W", "EST", nullptr},
        {"west picked in India", "88", "22", "W", "IND",
         "88°22′ W is 171° from the meridian of India Time (82°30′ E): is the direction E?"},
        {"lower-case e reads as west", "151", "13", "e", "EAT",
         "151°13′ W is 59° from the meridian of East Australia Time (150° E): is the direction E?"},
        // The distance is the short way round, across 180 degrees.
        {"across 180 degrees", "160", "00", "E", "BST",
         "160°00′ E is 35° from the meridian of Bering Time (165° W): is the direction W?"},
        {"zone 13 east is 165 west", "160", "00", "E", "E13",
         "160°00′ E is 35° from the meridian of USSR Far East Zone (165° W): is the direction W?"},
        {"exactly 30 degrees off", "165", "00", "E", "BST", nullptr},
        // Flipped, the place must come within 15 degrees of the meridian.
        {"flipped 25 degrees off", "50", "00", "E", "EST", nullptr},
        {"flipped 16 degrees off", "59", "00", "E", "EST", nullptr},
        {"flipped 15 degrees off", "60", "00", "E", "EST",
         "60°00′ E is 135° from the meridian of Eastern Time (75° W): is the direction W?"},
        {"half-hour meridian, right", "82", "30", "E", "IND", nullptr},
        {"far but flipping does not help", "100", "00", "W", "WUT", nullptr},
        {"near Greenwich either way", "10", "00", "W", "GMT", nullptr},
        {"one-digit minutes", "74", "5", "E", "EST",
         "74°05′ E is 149° from the meridian of Eastern Time (75° W): is the direction W?"},
        {"empty boxes", "", "", "", "EST", nullptr},
    };
    for (const auto& c : cases) {
        const auto warning = longitudeZoneWarning(c.deg, c.min, c.dir, entryOf(c.code));
        // nullptr means no warning is expected. value_or("(none)") keeps a missing warning
        // readable in the failure message.
        if (c.warning) {
            EXPECT_EQ(warning.value_or("(none)"), c.warning) << c.name;
        } else {
            EXPECT_FALSE(warning) << c.name << ": " << warning.value_or("");
        }
    }
    // An empty entry and a degree text too large to use give no warning.
    EXPECT_FALSE(longitudeZoneWarning("74", "00", "E", ""));
    EXPECT_FALSE(longitudeZoneWarning("99999999999999999999", "00", "E", entryOf("EST")));
}

}  // namespace
}  // namespace crepusk
