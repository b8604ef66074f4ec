// SPDX-License-Identifier: GPL-3.0-or-later
// From a city file to the times a user reads.

#include "support/app_fixture.h"

namespace crepusk::testing {
namespace {

class EndToEnd : public AppFixture {};

TEST_F(EndToEnd, NewYorkOnFirstOfMarch) {
    writeFile("CITIES.TXT", cityLine("New York", " NY", "N40 45 W074 00 EST N ") + "\r\n");
    start();
    ASSERT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    pickDay(QDate(2025, 3, 1));

    EXPECT_EQ(label(), "Sunrise: 6:30a  Sunset: 5:47p");
    EXPECT_EQ(sunset(), "5:47p");
    EXPECT_EQ(mainWindow()->txtLocation()->text(), "New York, NY");
    EXPECT_EQ(mainWindow()->windowTitle(), "Crepusk 2.08");
    EXPECT_EQ(form()->tzList()->currentText(), "Eastern Time (EST)  -5:00");
}

}  // namespace
}  // namespace crepusk::testing
