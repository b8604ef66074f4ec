// SPDX-License-Identifier: GPL-3.0-or-later
// Precise Times in the calendar's menu: the window's times switch to the
// precise method and back, say so, and the choice survives a restart.

#include <QAction>
#include <QMenu>

#include "app/day_tooltip.h"
#include "support/app_fixture.h"

namespace crepusk::testing {
namespace {

// New York on 1 March 2025: the almanac's sunset is 5:47p (its worked
// example); an independent ephemeris (python3-ephem, the sun's centre at
// -0:50) gives 17:48, and so does the precise method.
class PreciseTimesTest : public AppFixture {
protected:
    void SetUp() override {
        writeFile("city.txt", defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST N ")));
        start();
        pickDay(QDate(2025, 3, 1));
    }

    QAction* preciseTimes() { return mainWindow()->findChild<QAction*>("actPreciseTimes"); }
    QString sunsetDescription() { return mainWindow()->txtCrepusk()->accessibleDescription(); }
};

TEST_F(PreciseTimesTest, TickingSwitchesTheTimesAndSaysSoUntickingSwitchesBack) {
    ASSERT_NE(preciseTimes(), nullptr);
    EXPECT_EQ(sunset(), "5:47p");
    EXPECT_EQ(label(), "Sunrise: 6:30a  Sunset: 5:47p");
    EXPECT_EQ(sunsetDescription(), "");

    preciseTimes()->trigger();
    EXPECT_TRUE(state().PreciseTimes);
    EXPECT_EQ(sunset(), "5:48p");
    EXPECT_EQ(label(), "Sunrise: 6:29a  Sunset: 5:48p");
    EXPECT_EQ(sunsetDescription(), "Sunset by the precise method");
    const QString tip = dayTooltip(app(), QDate(2025, 3, 1));
    EXPECT_TRUE(tip.startsWith("New York, NY (precise)\n")) << str(tip);
    EXPECT_TRUE(tip.contains("Sunrise 6:29a, sunset 5:48p")) << str(tip);
    EXPECT_TRUE(tip.contains("Solar noon 12:08p, 41.9° high")) << str(tip);
    EXPECT_TRUE(tip.contains("Golden hours 6:13a to 7:06a, 5:11p to 6:04p")) << str(tip);

    preciseTimes()->trigger();
    EXPECT_FALSE(state().PreciseTimes);
    EXPECT_EQ(sunset(), "5:47p");
    EXPECT_EQ(sunsetDescription(), "");
    EXPECT_FALSE(dayTooltip(app(), QDate(2025, 3, 1)).contains("precise"));
}

TEST_F(PreciseTimesTest, TheChoiceSurvivesARestartAndTheMenuShowsIt) {
    preciseTimes()->trigger();
    start();  // a new program over the same folder and settings file
    EXPECT_TRUE(state().PreciseTimes);
    pickDay(QDate(2025, 3, 1));
    EXPECT_EQ(sunset(), "5:48p");
    auto* menu = mainWindow()->findChild<QMenu*>("selCalMenu");
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    EXPECT_TRUE(preciseTimes()->isChecked());

    preciseTimes()->trigger();
    start();
    EXPECT_FALSE(state().PreciseTimes);
}

}  // namespace
}  // namespace crepusk::testing
