// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's warning when the longitude's direction looks wrong for the
// zone: typed as a user types, seen as a user and a screen reader see it.

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <string>

#include "support/app_fixture.h"
#include "ui/longitude_warning.h"

namespace crepusk::testing {
namespace {

// Tests the location form's longitude-direction warning on a form loaded with one place in Eastern
// Time at 74°00′ W. The fixture writes that city file, starts the application, requires that it
// raised no messages, then shows the form and waits for it to be exposed so that focus and
// keystrokes reach its boxes. type drives a box through real key clicks. The other helpers read
// back where the warning shows: the LongDir box's base colour, the result label's tooltip and that
// label's accessible description, along with whether any message box has popped up.
std::string str(const QString& text) {
    return text.toStdString();
}

class LongitudeWarningTest : public AppFixture {
protected:
    void SetUp() override {
        writeFile("city.txt", defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST Y ")));
        start();
        ASSERT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
        form()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form()));
    }

    // Focus moves into the box, which selects its text; the key replaces it.
    void type(const char* name, const char* text) {
        QLineEdit* edit = box(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // The box shows typed letters in capitals, so "e" must read back as "E". A failed
        // assertion here returns only from this helper.
        ASSERT_EQ(edit->text(), QString(text).toUpper());
    }

    QColor longDirBase() { return box("LongDir")->palette().color(QPalette::Base); }
    std::string labelTip() { return str(form()->sunriseSunset()->toolTip()); }
    std::string labelDescription() {
        return str(QAccessible::queryAccessibleInterface(form()->sunriseSunset())
                       ->text(QAccessible::Description));
    }
    bool messageBoxShown() {
        // A warning raised as a message box would appear here as a visible top-level QMessageBox.
        // The tests require that there is none, so the warning never interrupts typing.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return true;
        }
        return false;
    }
};

TEST_F(LongitudeWarningTest, EastForAnEasternTimePlaceWarnsUntilSetBack) {
    const QColor untinted = longDirBase();
    ASSERT_NE(untinted, kLongitudeWarningTint);
    EXPECT_EQ(labelTip(), "");

    type("LongDir", "e");
    // 74° east and the zone meridian's 75° west lie 74 + 75 = 149° apart.
    const std::string warning =
        "74°00′ E is 149° from the meridian of Eastern Time (75° W): is the direction W?";
    EXPECT_EQ(longDirBase(), kLongitudeWarningTint);
    EXPECT_EQ(labelTip(), warning);
    EXPECT_EQ(labelDescription(), warning);
    // The times are still those of the fields as typed, in the label's own words.
    EXPECT_TRUE(form()->sunriseSunset()->text().startsWith("Sunrise: "));
    EXPECT_TRUE(box("LongDir")->hasFocus()) << "typing goes on in the box";
    EXPECT_FALSE(messageBoxShown());
    EXPECT_TRUE(messages.isEmpty());

    type("LongDir", "w");
    EXPECT_EQ(longDirBase(), untinted);
    EXPECT_EQ(labelTip(), "");
    EXPECT_EQ(labelDescription(), "");
}

TEST_F(LongitudeWarningTest, OnlyAFlipThatWouldFitTheZoneWarns) {
    const struct {
        const char* name;
        const char* longDeg;
        const char* longDir;
        bool warns;
    } cases[] = {
        {"in its zone", "74", "W", false},
        {"far west, flipping does not help", "120", "W", false},
        {"east, flipping fits", "80", "E", true},
        {"far east, flipping does not fit", "140", "E", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        type("LongDeg", c.longDeg);
        type("LongDir", c.longDir);
        // By the numbers: 74 W is 1° from 75° W, and 120 W is 45° away but already on the west
        // side. Flipping 80 E to 80 W would put it 5° away, while flipping 140 E to 140 W would
        // still leave it 65° away, so only the third case warns.
        EXPECT_EQ(longDirBase() == kLongitudeWarningTint, c.warns);
        EXPECT_EQ(labelTip().empty(), !c.warns) << labelTip();
    }
    EXPECT_FALSE(messageBoxShown());
}

}  // namespace
}  // namespace crepusk::testing
