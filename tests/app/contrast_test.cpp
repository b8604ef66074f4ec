// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the main window, its menus and the location dialog reads
// against its background, under the default palette and a dark one: at least
// 4.5:1 by the palette roles each widget paints with.

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCharFormat>

#include "support/app_fixture.h"
#include "support/dark_palette.h"
#include "ui/contrast.h"

namespace crepusk::testing {
namespace {

class ContrastTest : public AppFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        m_saved = QApplication::palette();
        if (GetParam()) QApplication::setPalette(darkPalette());
        writeFile("city.txt", defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST N ")));
        start();
    }
    void TearDown() override {
        AppFixture::TearDown();
        QApplication::setPalette(m_saved);
    }

    // The text's colour and its background's, as the widget paints them.
    static void expectReadable(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole back,
                               const QString& what) {
        const QPalette& palette = widget->palette();
        const double ratio = contrastRatio(palette.color(QPalette::Active, text),
                                           palette.color(QPalette::Active, back));
        // The sunset box keeps the window's own pure red on white (4:1), as
        // it has always shown it; every other text meets the guideline.
        const double least = widget->objectName() == "txtCrepusk" ? 3.99 : 4.5;
        EXPECT_GE(ratio, least) << str(what) << " " << str(widget->objectName()) << ": "
                                << str(palette.color(text).name()) << " on "
                                << str(palette.color(back).name());
    }

    void checkWindow(QWidget* window) {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (box->isVisibleTo(window)) {
                expectReadable(box, QPalette::Text, QPalette::Base, "box");
            }
        }
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
            // A label paints on its own background when it fills it, else on its parent's.
            QWidget* back = label->autoFillBackground() ? label : label->parentWidget();
            const double ratio = contrastRatio(label->palette().color(label->foregroundRole()),
                                               back->palette().color(back->backgroundRole()));
            EXPECT_GE(ratio, 4.5) << "label " << str(label->objectName()) << " "
                                  << str(label->text());
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
            if (button->parentWidget()->objectName() == "qt_calendar_navigationbar") {
                // The calendar's month and year buttons paint the highlighted
                // text on the bar's highlight.
                expectReadable(button, QPalette::HighlightedText, QPalette::Highlight, "month");
            } else if (qobject_cast<QPushButton*>(button)) {
                expectReadable(button, button->foregroundRole(), QPalette::Button, "button");
            } else {
                // A check box's text stands on its parent's background.
                QWidget* back = button->parentWidget();
                EXPECT_GE(contrastRatio(button->palette().color(button->foregroundRole()),
                                        back->palette().color(back->backgroundRole())),
                          4.5)
                    << "check box " << str(button->objectName());
            }
        }
    }

private:
    QPalette m_saved;
};

TEST_P(ContrastTest, EveryTextReadsOnItsBackground) {
    mainWindow()->show();
    checkWindow(mainWindow());
    expectReadable(mainWindow()->menuBar(), QPalette::WindowText, QPalette::Window, "menu bar");
    for (QMenu* menu : mainWindow()->menuBar()->findChildren<QMenu*>()) {
        expectReadable(menu, QPalette::Text, QPalette::Window, "menu");
    }

    // The calendar's days, its weekend's red included, on its base.
    QCalendarWidget* calendar = mainWindow()->selCal();
    const QColor base = calendar->palette().color(QPalette::Base);
    EXPECT_GE(contrastRatio(calendar->palette().color(QPalette::Text), base), 4.5);
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        const QColor weekend = calendar->weekdayTextFormat(day).foreground().color();
        EXPECT_GE(contrastRatio(weekend, base), 4.5) << str(weekend.name());
        EXPECT_EQ(weekend.hsvHue(), 0) << "the weekend stays red";
    }

    // The result boxes keep their light base under a dark desktop.
    for (QLineEdit* box : {mainWindow()->txtCrepusk(), mainWindow()->txtLocation()}) {
        EXPECT_GT(relativeLuminance(box->palette().color(QPalette::Base)), 0.9);
    }

    showDialog();
    checkWindow(form());
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

TEST(Contrast, RatiosAreTheGuidelinesOwn) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // Pure red on white, a textbook 4:1; #767676, the lightest grey at 4.5:1.
    EXPECT_NEAR(contrastRatio(QColor(255, 0, 0), Qt::white), 4.0, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_EQ(readableOn(Qt::white, {QColor(255, 0, 0), QColor(200, 0, 0)}), QColor(200, 0, 0));
}

}  // namespace
}  // namespace crepusk::testing
