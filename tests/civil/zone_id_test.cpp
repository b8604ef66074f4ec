// SPDX-License-Identifier: GPL-3.0-or-later
// The form of a zone id: names joined by single slashes, never a path that
// starts at the root or climbs out of the database's folder.

#include "civil/zone_id.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace crepusk {
namespace {

TEST(ZoneIdForm, NamesJoinedBySlashesAndNoPaths) {
    const struct {
        std::string_view id;
        bool form;
    } cases[] = {
        {"Europe/Kyiv", true},
        {"America/Argentina/ComodRivadavia", true},
        {"Etc/GMT+5", true},
        {"Etc/GMT-14", true},
        {"EST5EDT", true},
        {"America/Port-au-Prince", true},
        {"zone.tab", true},  // the form only: the database lookup refuses it
        {"..a/b..", true},
        {"", false},
        {"/etc/passwd", false},
        {"../../etc/passwd", false},
        {"Europe/../Europe/Kyiv", false},
        {"./Europe/Kyiv", false},
        {"Europe/.", false},
        {"Europe//Kyiv", false},
        {"Europe/", false},
        {"Europe/Kyiv ", false},
        {"Europe\\Kyiv", false},
        {"EST5EDT,M3.2.0,M11.1.0", false},
        {"UTC+05:00", false},
        {std::string_view("Europe/Kyiv\0x", 13), false},
        {"Europe/K\xC3\xBD"
         "iv",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id));
        EXPECT_EQ(hasZoneIdForm(c.id), c.form);
    }
    EXPECT_TRUE(hasZoneIdForm(std::string(255, 'a')));
    EXPECT_FALSE(hasZoneIdForm(std::string(256, 'a')));
}

}  // namespace
}  // namespace crepusk
