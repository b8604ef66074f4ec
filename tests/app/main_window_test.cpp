// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up, picking days, what the driver shows, and the
// lifetime of the location dialog.

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <string>

#include "solar/engine.h"
#include "support/app_fixture.h"

namespace crepusk::testing {
namespace {

// Written into the sunset and city boxes before a pick, so a box that still holds it afterwards
// shows the pick did not rewrite that box.
const QString kSentinel = "#";

// Fields go in year, month, day order, the order CivilDate is brace-initialised in.
CivilDate civil(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

// The engine takes daylight saving as an integer, so true is passed as -1 and false as 0; the
// result is what the driver should show for the same strings, zone and day.
RiseSetTexts times(const char* longitude, const char* latitude, double zone, bool dst,
                   const QDate& date) {
    return RiseSetTimes(longitude, latitude, zone, dst ? -1 : 0, civil(date));
}

// Each test writes its own city file and calls start(), so no state carries over from one test's
// window to the next.
class MainWindowTest : public AppFixture {
protected:
    // New York, with the automatic daylight-saving column "Y" or "N".
    void startWith(const std::string& autoDst) {
        // The New York line's last column is the automatic daylight-saving flag, so "Y" lets
        // start-up switch DST on for a summer today and "N" leaves it to the day picks.
        writeFile("city.txt",
                  defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST " + autoDst + " ")));
        start();
        // A failed ASSERT here ends only this helper, not the calling test, which then goes on
        // with whatever start() left behind.
        ASSERT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
    }

    // findChild searches the whole tree under the window and returns nullptr when no button has
    // that object name.
    QPushButton* button(QWidget* window, const char* name) {
        return window->findChild<QPushButton*>(name);
    }

    // Sets a field as code does, which recomputes like typing.
    void setField(const char* name, const char* text) { box(name)->setText(text); }

    std::string labelText() { return str(label()); }
};

// Start-up takes SelDate from the application's clock. Times from the
// reference script tests/tools/almanac_reference.py.
TEST_F(MainWindowTest, StartUpAppliesTheDefaultCityForToday) {
    // One winter and one summer day, so the expected DST box and the hour-later sunset both follow
    // the city's "Y" flag.
    const struct {
        QDate today;
        bool summer;
        const char* label;
    } cases[] = {
        {QDate(2025, 1, 15), false, "Sunrise: 7:18a  Sunset: 4:53p"},
        {QDate(2025, 7, 1), true, "Sunrise: 5:28a  Sunset: 8:31p"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.today.toString(Qt::ISODate)));
        // The fixture's clock must be set before start(), since start-up reads today from it once.
        today = c.today;
        // Starting again on each pass rebuilds the window, so the second case does not inherit the
        // first case's date or DST.
        startWith("Y");
        EXPECT_EQ(state().SelDate, c.today);
        EXPECT_EQ(mainWindow()->selCal()->selectedDate(), c.today);
        EXPECT_FALSE(mainWindow()->isVisible()) << "the caller shows the window";
        EXPECT_EQ(str(mainWindow()->windowTitle()), "Crepusk 2.08");
        EXPECT_FALSE(form()->isVisible());

        // Applying the city read SelDate: the date box and the times are today's.
        EXPECT_EQ(str(box("tbNow")->text()),
                  str(QLocale().toString(c.today, QLocale::ShortFormat)));
        EXPECT_EQ(form()->dstCk()->isChecked(), c.summer);
        EXPECT_EQ(state().DSTOn, c.summer);
        EXPECT_EQ(labelText(), c.label);
        // The label's sunset half must match the separate sunset box, character for character.
        EXPECT_TRUE(label().endsWith("Sunset: " + sunset()));
        EXPECT_EQ(str(mainWindow()->txtLocation()->text()), "New York, NY");
    }
}

TEST_F(MainWindowTest, ControlsCarryTheirNamesAndTabOrder) {
    startWith("N");
    const struct {
        const char* name;
        const char* accessible;
    } controls[] = {
        {"selCal", "Calendar"},
        {"txtCrepusk", "Sunset time"},
        {"cmdLocation", "Change Location"},
        {"txtLocation", "Current city"},
        {"cmdAbout", "About"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = mainWindow()->findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr);
        // The accessible name is checked, not the widget text, since a screen reader reads that
        // name.
        EXPECT_EQ(str(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name)),
                  c.accessible);
    }
    EXPECT_EQ(str(mainWindow()->objectName()), "frmCal");

    mainWindow()->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
    // Focus starts on the sunset box so each Tab below steps one control along the order.
    mainWindow()->txtCrepusk()->setFocus();
    for (const char* next : {"cmdLocation", "txtLocation", "cmdAbout"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(str(QApplication::focusWidget()->objectName()), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The calendar hands focus to an inner widget of its own, so the check is ancestry rather than
    // equality.
    EXPECT_TRUE(mainWindow()->selCal()->isAncestorOf(QApplication::focusWidget()));
}

// The window's icon: the 32- and 48-pixel pictures, each as drawn, also on
// the About button.
TEST_F(MainWindowTest, WindowIconHoldsThePicturesAtTheirOwnSizes) {
    startWith("N");
    const QIcon icon = mainWindow()->windowIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(32, 32), QSize(48, 48)}));
    for (int size : {32, 48}) {
        SCOPED_TRACE(size);
        // Both images are brought to the same premultiplied format so the comparison is of pixels,
        // not of how they are stored.
        const QImage drawn = QImage(QString(":/icons/crepusk-%1.png").arg(size))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(drawn.size(), QSize(size, size));
        EXPECT_EQ(icon.pixmap(size, size).toImage().convertToFormat(drawn.format()), drawn);
    }
    // An equal cacheKey means the About button carries the very icon data of the window, not a
    // second copy.
    EXPECT_EQ(mainWindow()->findChild<QPushButton*>("cmdAbout")->icon().cacheKey(),
              icon.cacheKey());
}

// Every pick sets DSTCk by the United States rule for the picked day's own
// year, whatever the city's flag says, and recomputes with it.
TEST_F(MainWindowTest, PickingADayAppliesTheUsRuleOfItsYearAndRecomputes) {
    // The city's flag is "N", so any DST seen below comes from the pick itself.
    startWith("N");
    ASSERT_FALSE(state().AutoDST);
    // Sunsets from the reference script tests/tools/almanac_reference.py.
    const struct {
        QDate day;
        bool summer;
        const char* sunset;
    } cases[] = {
        {QDate(2024, 3, 9), false, "5:57p"},   {QDate(2024, 3, 10), true, "6:58p"},
        {QDate(2024, 11, 2), true, "5:50p"},   {QDate(2024, 11, 3), false, "4:49p"},
        {QDate(2019, 7, 1), true, "8:31p"},    {QDate(1990, 3, 31), false, "6:20p"},
        {QDate(1990, 4, 1), true, "7:21p"},    {QDate(1990, 10, 27), true, "5:59p"},
        {QDate(1990, 10, 28), false, "4:58p"}, {QDate(2031, 6, 30), true, "8:31p"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.day.toString(Qt::ISODate)));
        // Both boxes get the sentinel so the checks below prove this pick rewrote them.
        mainWindow()->txtCrepusk()->setText(kSentinel);
        mainWindow()->txtLocation()->setText(kSentinel);
        pickDay(c.day);
        EXPECT_EQ(state().SelDate, c.day);
        EXPECT_EQ(form()->dstCk()->isChecked(), c.summer);
        EXPECT_EQ(state().DSTOn, c.summer);
        // Loading must be back to false once the pick's recompute is done.
        EXPECT_FALSE(state().Loading);
        EXPECT_EQ(str(sunset()), c.sunset);
        EXPECT_EQ(labelText(), expectedLabel("074.00", "40.45", -5, c.summer, c.day));
        EXPECT_EQ(str(mainWindow()->txtLocation()->text()), "New York, NY");
    }
    EXPECT_FALSE(state().AutoDST);
}

TEST_F(MainWindowTest, DriverJoinsTheFieldsAsTheEngineReadsThem) {
    startWith("N");
    const QDate day(2025, 3, 1);
    pickDay(day);
    // As the cases expect, only upper-case E and S give a minus; one-character minutes gain a
    // leading zero ("5" gives "74.05"), while empty minutes or degrees stay empty around the dot.
    const struct {
        const char* name;
        const char* longDeg;
        const char* longSec;
        const char* longDir;
        const char* latDeg;
        const char* latSec;
        const char* latDir;
        const char* longitude;
        const char* latitude;
    } cases[] = {
        {"west and north", "74", "00", "W", "40", "45", "N", "74.00", "40.45"},
        {"E is east", "74", "00", "E", "40", "45", "N", "-74.00", "40.45"},
        {"S is south", "74", "00", "W", "40", "45", "S", "74.00", "-40.45"},
        {"lower-case e and s are west and north", "74", "00", "e", "40", "45", "s", "74.00",
         "40.45"},
        {"empty directions are west and north", "74", "00", "", "40", "45", "", "74.00", "40.45"},
        {"one-character minutes are minutes", "74", "5", "W", "40", "7", "N", "74.05", "40.07"},
        {"empty minutes", "74", "", "W", "40", "", "N", "74.", "40."},
        {"empty degrees", "", "30", "E", "", "45", "S", "-.30", "-.45"},
        {"all empty", "", "", "", "", "", "", ".", "."},
    };
    // Five minutes of longitude misread as fifty would move the times.
    ASSERT_NE(expectedLabel("74.05", "40.45", -5, false, day),
              expectedLabel("74.5", "40.45", -5, false, day));
    // Setting each field recomputes, so the label read after the sixth field reflects all six
    // together.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setField("LongDeg", c.longDeg);
        setField("LongSec", c.longSec);
        setField("LongDir", c.longDir);
        setField("LatDeg", c.latDeg);
        setField("LatSec", c.latSec);
        setField("LatDir", c.latDir);
        EXPECT_EQ(labelText(), expectedLabel(c.longitude, c.latitude, -5, false, day));
        // The sunset box must hold the engine's sunset text for the same joined strings.
        EXPECT_EQ(str(sunset()), times(c.longitude, c.latitude, -5, false, day).sunset);
    }
}

TEST_F(MainWindowTest, DriverReadsTheZoneOffsetFromTheZoneText) {
    startWith("N");
    const QDate day(2025, 3, 1);
    pickDay(day);
    QComboBox* zones = form()->tzList();
    // As the cases expect, the text after the sign is read as hours.minutes, so -3:30 is -3.3 and
    // not -3.5; a sign glued to a word gives 0, and a seconds part is dropped.
    const struct {
        QString entry;  // added to the list when it is not a zone of the table
        double offset;
    } cases[] = {
        {"Greenwich Mean Time (GMT)   +0:00", 0},
        {"Liberia Time (LIB)  +0:44", 0.44},
        {"Newfoundland Time (NFT)  -3:30", -3.3},
        {"Zone 10 East (E10)  +10:00", 10},
        {"", 0},  // no entry selected
        {"  +2:00 ", 2},
        {"Zone+2", 0},
        {"Odd (ODD) -1:30:45", -1.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.entry));
        // An index of -1 clears the selection, which gives the empty-text case.
        int index = -1;
        if (!c.entry.isEmpty()) {
            index = zones->findText(c.entry);
            if (index < 0) {
                // An entry not in the table is appended, so its index is the last one.
                zones->addItem(c.entry);
                index = zones->count() - 1;
            }
        }
        zones->setCurrentIndex(index);
        // Confirms the combo really shows the entry before the label is compared.
        ASSERT_EQ(str(zones->currentText()), str(c.entry));
        EXPECT_EQ(labelText(), expectedLabel("074.00", "40.45", c.offset, false, day));
    }
}

TEST_F(MainWindowTest, PolarDaysShowNone) {
    startWith("N");
    // At 80 degrees north the sun stays down at the December solstice and up at the June one, and
    // both must show none.
    setField("LatDeg", "80");
    for (const QDate& day : {QDate(2025, 12, 21), QDate(2025, 6, 21)}) {
        SCOPED_TRACE(str(day.toString(Qt::ISODate)));
        pickDay(day);
        EXPECT_EQ(labelText(), "Sunrise: none  Sunset: none");
        EXPECT_EQ(str(sunset()), "none");
    }
}

TEST_F(MainWindowTest, EveryRecomputeShowsCurCityEvenWhenEmpty) {
    startWith("N");
    for (const QString& city : {QString(), QString("Elsewhere")}) {
        state().CurCity = city;
        mainWindow()->txtLocation()->setText(kSentinel);
        // Picking the next day forces a recompute whatever the current date is, so the city box is
        // rewritten each pass, even with an empty CurCity.
        pickDay(state().SelDate.addDays(1));
        EXPECT_EQ(str(mainWindow()->txtLocation()->text()), str(city));
    }
}

TEST_F(MainWindowTest, StartUpWithoutCityFileOpensWithEmptyBoxes) {
    start();
    EXPECT_EQ(str(messages.join("|")), "CITIES.TXT could not be opened.");
    EXPECT_EQ(str(mainWindow()->windowTitle()), "Crepusk 2.08");
    EXPECT_TRUE(sunset().isEmpty());
    EXPECT_TRUE(mainWindow()->txtLocation()->text().isEmpty());
    // With no city file, start-up creates no location dialog at all.
    EXPECT_EQ(app().locationForm(), nullptr);

    // The next day picked computes with a new dialog's design texts; with no
    // window worked out, daylight saving stays off.
    const QDate day(2025, 7, 1);
    // This pick is what creates the dialog, with its design texts of 99 for every coordinate box
    // and no zone.
    pickDay(day);
    EXPECT_FALSE(form()->dstCk()->isChecked());
    EXPECT_FALSE(state().DSTOn);
    EXPECT_EQ(labelText(), expectedLabel("99.99", "99.99", 0, false, day));
}

TEST_F(MainWindowTest, DiscardedDialogComesBackAsNewWithDstOff) {
    startWith("Y");
    pickDay(QDate(2025, 7, 1));
    ASSERT_TRUE(state().DSTOn);
    mainWindow()->show();
    // The first click creates and shows the dialog that Load List is then made to discard.
    QTest::mouseClick(button(mainWindow(), "cmdLocation"), Qt::LeftButton);
    QPointer<LocationForm> first = form();
    ASSERT_TRUE(first->isVisible());

    // Load List with no full city file discards the dialog.
    QTest::mouseClick(button(first, "cmdLoad"), Qt::LeftButton);
    EXPECT_EQ(str(messages.join("|")), "CITIES.TXT could not be opened.");
    EXPECT_EQ(app().locationForm(), nullptr);
    // Running the posted deferred deletes lets the dialog's deleteLater take effect, so the
    // guarded pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    // The title is changed first so the check below shows that opening the new dialog sets it
    // back.
    mainWindow()->setWindowTitle("Crepusk");
    QTest::mouseClick(button(mainWindow(), "cmdLocation"), Qt::LeftButton);
    LocationForm* again = app().locationForm();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(str(mainWindow()->windowTitle()), "Crepusk 2.08");
    for (const char* name : {"LongDeg", "LongSec", "LatDeg", "LatSec"}) {
        EXPECT_EQ(str(box(name)->text()), "99") << name;
    }
    // The one-letter boxes hold the design text as far as their length allows.
    EXPECT_EQ(str(box("LongDir")->text()), "9");
    EXPECT_EQ(str(box("LatDir")->text()), "9");
    EXPECT_EQ(str(box("tbNow")->text()), "09/17/99");
    // The design label text is left as it is, since opening the dialog recomputes nothing.
    EXPECT_EQ(labelText(), "Sunrise: 4:14am Sunset: 6:55p");
    EXPECT_TRUE(again->cityList()->text().isEmpty());
    EXPECT_EQ(again->cityList()->count(), 0);
    EXPECT_EQ(again->tzList()->count(), 0);
    EXPECT_FALSE(again->dstAutoCk()->isChecked());
    EXPECT_FALSE(again->dstCk()->isChecked());
    // DSTOn was true before the discard and must be false with the new, unchecked box.
    EXPECT_FALSE(state().DSTOn);

    // The box and DSTOn stay together from there on.
    const QDate winter(2025, 12, 1);
    pickDay(winter);
    EXPECT_FALSE(again->dstCk()->isChecked());
    EXPECT_FALSE(state().DSTOn);
    EXPECT_EQ(labelText(), expectedLabel("99.99", "99.99", 0, false, winter));
    // A July day turns both the box and DSTOn on again by the US rule.
    pickDay(QDate(2025, 7, 2));
    EXPECT_TRUE(again->dstCk()->isChecked());
    EXPECT_TRUE(state().DSTOn);
}

// F1 opens the help file of the program's folder when it is there, from
// either window.
TEST_F(MainWindowTest, HelpKeyOpensTheHelpFileWhenItExists) {
    startWith("N");
    QStringList opened;
    // Help is looked for in the test's own folder, where the help file is written later.
    app().setHelpFolder(folder());
    // The opener only records the local path and reports success, so no viewer is started.
    app().setHelpOpener([&opened](const QUrl& manual) {
        opened.append(manual.toLocalFile());
        return true;
    });
    mainWindow()->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow()));

    QTest::keyClick(mainWindow(), Qt::Key_F1);
    EXPECT_TRUE(opened.isEmpty()) << "there is no help file yet";

    writeFile("Crepusk.hlp", "help");
    const QString helpFile = QDir(folder()).filePath("Crepusk.hlp");
    QTest::keyClick(mainWindow(), Qt::Key_F1);
    EXPECT_EQ(opened, QStringList{helpFile});

    showDialog();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form()));
    QTest::keyClick(box("LatDeg"), Qt::Key_F1);
    EXPECT_EQ(opened, (QStringList{helpFile, helpFile}));
    // The New York latitude stays "40": F1 reached the help command instead of the box.
    EXPECT_EQ(str(box("LatDeg")->text()), "40") << "F1 is no typed character";
}

// Closing the main window discards the dialog, wherever its focus was.
class ClosingTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClosingTest, ClosingTheMainWindowDiscardsTheDialog) {
    startWith("N");
    mainWindow()->show();
    QTest::mouseClick(button(mainWindow(), "cmdLocation"), Qt::LeftButton);
    QPointer<LocationForm> dialog = form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Focus is put inside the dialog so closing the main window is tried with the dialog holding
    // each kind of focus.
    dialog->findChild<QWidget*>(GetParam())->setFocus();

    mainWindow()->close();
    EXPECT_FALSE(mainWindow()->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(app().locationForm(), nullptr);
    // After the deferred deletes run, the dialog object must be gone and the application must
    // still report no dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(app().locationForm(), nullptr);
}

// A button, a coordinate box and the date box give the three focus places.
INSTANTIATE_TEST_SUITE_P(FocusIn, ClosingTest, ::testing::Values("Command1", "LongDeg", "tbNow"));

}  // namespace
}  // namespace crepusk::testing
