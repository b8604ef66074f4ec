// SPDX-License-Identifier: GPL-3.0-or-later
// The "Find a Place" window driven with the keyboard over a fixed list of
// places: the list follows the text, arrows move, Enter takes, Esc leaves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "support/texts.h"
#include "ui/place_search.h"

namespace crepusk::testing {
namespace {

// Tests the place search window with the keyboard alone, feeding it a search function in place of
// a gazetteer. fixedSearch answers any text that, once trimmed and lowercased, begins
// "springfield" (the empty text included) with three records in one zone and zero coordinates, so
// the list's rows and their order are known in advance. rows reads the list's texts back. Each
// test builds a window, finds its widgets by object name, types into the text box, and watches the
// list, the status label and the placeChosen signal.
std::vector<GazetteerRecord> fixedSearch(const QString& text) {
    std::vector<GazetteerRecord> places;
    if (QString("springfield").startsWith(text.trimmed().toLower())) {
        for (const char* state : {"Missouri", "Massachusetts", "Illinois"}) {
            places.push_back({"Springfield", state, "United States", "America/Chicago", 0, 0, 1});
        }
    }
    return places;
}

QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

TEST(PlaceSearchWindow, TypeArrowsAndEnterTakeAPlace) {
    PlaceSearchWindow window(nullptr, fixedSearch);
    window.show();
    QLineEdit* text = window.findChild<QLineEdit*>("PlaceText");
    QListWidget* list = window.findChild<QListWidget*>("PlaceList");
    QLabel* status = window.findChild<QLabel*>("PlaceStatus");
    ASSERT_TRUE(text && list && status);
    EXPECT_FALSE(text->accessibleName().isEmpty());
    EXPECT_FALSE(list->accessibleName().isEmpty());
    EXPECT_EQ(status->text(), "Type the name of a town.");

    QTest::keyClicks(text, "spring");
    // Each row reads name, state and country, then two spaces, then the zone in parentheses, in
    // the order the search returned the records.
    EXPECT_EQ(rows(list),
              (QStringList{"Springfield, Missouri, United States  (America/Chicago)",
                           "Springfield, Massachusetts, United States  (America/Chicago)",
                           "Springfield, Illinois, United States  (America/Chicago)"}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(status->text(), "3 found; Enter takes the selected one.");
    // Arrow keys are sent to the text box, and the window moves the list's current row from there,
    // stopping at the first and the last row.
    QTest::keyClick(text, Qt::Key_Up);  // stays on the first row
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_Down);  // stays on the last row
    EXPECT_EQ(list->currentRow(), 2);
    QTest::keyClick(text, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 1);

    // The spy is made before Enter so that it catches the single emission.
    QSignalSpy chosen(&window, &PlaceSearchWindow::placeChosen);
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    // Up from the last row left row 1, Massachusetts, as the current row. The record itself
    // travels through the signal inside a QVariant.
    EXPECT_EQ(chosen.at(0).at(0).value<GazetteerRecord>().state, "Massachusetts");
    // Taking a place also hides the window.
    EXPECT_FALSE(window.isVisible());
}

TEST(PlaceSearchWindow, NoMatchAndEscTakeNothing) {
    PlaceSearchWindow window(nullptr, fixedSearch);
    window.show();
    QLineEdit* text = window.findChild<QLineEdit*>("PlaceText");
    QSignalSpy chosen(&window, &PlaceSearchWindow::placeChosen);
    QTest::keyClicks(text, "qq");
    EXPECT_EQ(window.findChild<QListWidget*>("PlaceList")->count(), 0);
    EXPECT_EQ(window.findChild<QLabel*>("PlaceStatus")->text(), "No place has that name.");
    // With an empty list, Enter takes nothing and the window stays open; only Esc closes it.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(chosen.count(), 0);
}

// The longest rows the gazetteer gives show whole at the default font: no row
// is wider than the list's viewport and no horizontal scroll bar shows.
TEST(PlaceSearchWindow, LongRowsShowWhole) {
    // This search ignores the text and always gives these three long rows, so any typed letter
    // fills the list.
    const auto longNames = [](const QString&) {
        return std::vector<GazetteerRecord>{
            {"Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch", "Wales",
             "United Kingdom", "Europe/London", 0, 0, 1},
            {"Santa Cruz de la Sierra", "Santa Cruz Department", "Plurinational State of Bolivia",
             "America/La_Paz", 0, 0, 1},
            {"Ciudad Juarez", "Chihuahua", "Mexico", "America/Ciudad_Juarez", 0, 0, 1}};
    };
    PlaceSearchWindow window(nullptr, longNames);
    window.show();
    QListWidget* list = window.findChild<QListWidget*>("PlaceList");
    ASSERT_TRUE(list);
    const int before = window.width();
    QTest::keyClicks(window.findChild<QLineEdit*>("PlaceText"), "s");
    // Lets the window finish resizing to its new rows before any widths are measured.
    QApplication::processEvents();
    ASSERT_EQ(list->count(), 3);
    // The window grows wider to fit the rows rather than cutting them short.
    EXPECT_GT(window.width(), before);
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()),
                  list->viewport()->width())
            << str(list->item(i)->text());
    }
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

}  // namespace
}  // namespace crepusk::testing
