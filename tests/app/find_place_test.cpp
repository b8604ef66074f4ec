// SPDX-License-Identifier: GPL-3.0-or-later
// Find a Place from the location dialog: Ctrl+F, a name, Enter; the dialog
// then holds the place as if it had been picked from the city list, and the
// times are crepusk-table --place's for the same day. Nothing is written.

#include <QAction>
#include <QListWidget>
#include <QTest>

#include "support/app_fixture.h"
#include "ui/place_search.h"

namespace crepusk::testing {
namespace {

// Each call opens a fresh search window from the dialog's latitude box, types the text, confirms
// it, then deletes the window. The ASSERT returns only from this helper, not from the test.
class FindPlace : public AppFixture {
protected:
    // Ctrl+F in the dialog, the text typed, Enter.
    void findPlace(const QString& text) {
        // The key goes to the dialog's LatDeg box, so the dialog has to be shown and active first.
        QTest::keyClick(box("LatDeg"), Qt::Key_F, Qt::ControlModifier);
        auto* search = form()->findChild<PlaceSearchWindow*>("PlaceSearch");
        ASSERT_NE(search, nullptr) << "Ctrl+F opened no search window";
        QTest::keyClicks(search->placeText(), text);
        QTest::keyClick(search->placeText(), Qt::Key_Return);
        // Deleting the window makes the next findChild find a new one, not this one.
        delete search;
    }
};

TEST_F(FindPlace, FillsTheDialogAndShowsTheTimes) {
    const std::string cities = cityLine("New York", " NY", "N40 45 W074 00 EST N ") + "\r\n";
    writeFile("CITIES.TXT", cities);
    start();
    showDialog();
    QApplication::setActiveWindow(form());
    // The times crepusk-table --place gives for these days.
    const struct {
        const char* text;
        QDate day;
        const char* name;
        QStringList coordinates;
        const char* zoneId;
        const char* label;
    } cases[] = {
        {"utrecht",
         QDate(2026, 6, 21),
         "Utrecht, Netherlands",
         {"N", "52", "05", "E", "005", "07"},
         "Europe/Amsterdam",
         "Sunrise: 5:19a  Sunset: 10:04p"},
        {"tromso",
         QDate(2026, 12, 21),
         "Tromsø, Norway",
         {"N", "69", "39", "E", "018", "57"},
         "Europe/Oslo",
         "Sunrise: none  Sunset: none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The day is picked before the search, so the label shows times for the found place on
        // that day.
        pickDay(c.day);
        findPlace(c.text);
        EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        EXPECT_EQ(form()->cityList()->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(coordinates(), c.coordinates);
        EXPECT_EQ(form()->tzList()->currentText(), "West European Time (WUT)  +1:00");
        EXPECT_TRUE(form()->dstAutoCk()->isChecked());
        EXPECT_EQ(state().ZoneId, c.zoneId);
        EXPECT_EQ(label(), c.label);
    }
    // The city file is unchanged byte for byte after both searches.
    EXPECT_EQ(readFile("CITIES.TXT"), cities);
}

TEST_F(FindPlace, AnOffsetOutsideTheZoneListChangesNothing) {
    writeFile("CITIES.TXT", cityLine("New York", " NY", "N40 45 W074 00 EST N ") + "\r\n");
    start();
    showDialog();
    QApplication::setActiveWindow(form());
    const QStringList before = coordinates();
    findPlace("Kathmandu");
    // Kathmandu's UTC+05:45 has no zone-list entry, so one message is shown and coordinates and
    // zone stay as they were.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains("UTC+05:45, which has no entry in the zone list"))
        << messages.front().toStdString();
    EXPECT_EQ(coordinates(), before);
    EXPECT_EQ(form()->tzList()->currentText(), "Eastern Time (EST)  -5:00");
}

TEST_F(FindPlace, TheCalendarsMenuOpensTheSearch) {
    writeFile("CITIES.TXT", cityLine("New York", " NY", "N40 45 W074 00 EST N ") + "\r\n");
    start();
    auto* entry = mainWindow()->findChild<QAction*>("actFindPlace");
    ASSERT_NE(entry, nullptr);
    // The action opens the location dialog and its search window together; Esc hides the search
    // window.
    entry->trigger();
    EXPECT_TRUE(form()->isVisible());
    auto* search = form()->findChild<PlaceSearchWindow*>("PlaceSearch");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    QTest::keyClick(search->placeText(), Qt::Key_Escape);
    EXPECT_FALSE(search->isVisible());
}

}  // namespace
}  // namespace crepusk::testing
