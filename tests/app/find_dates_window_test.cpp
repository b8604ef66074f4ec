// SPDX-License-Identifier: GPL-3.0-or-later
// View > Find Dates...: the days the sun or the moon rises or sets in a
// chosen direction at the current place, as crepusk-table --find-azimuth
// lists them for the same input; a row picks its day in the calendar; the
// direction toward a second place.

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QSpinBox>
#include <QTest>
#include <QTime>
#include <QTreeWidget>

#include "app/find_dates_window.h"
#include "app/main_window.h"
#include "support/app_fixture.h"
#include "tables/table_text.h"

namespace crepusk::testing {
namespace {

class FindDatesTest : public AppFixture {
protected:
    // Picking 1 March 2027 makes 2027 the calendar's year, which the window's year box takes up.
    void SetUp() override {
        writeFile("city.txt", defaultFile(cityLine("New York", " NY", "N40 45 W073 59 EST Y ") +
                                          "\tAmerica/New_York"));
        start();
        pickDay(QDate(2027, 3, 1));
    }

    // Opens the window through its menu action and finds it by object name; returns null when
    // either is missing, so callers must assert on the result.
    FindDatesWindow* open() {
        auto* action = mainWindow()->findChild<QAction*>("actFindDates");
        EXPECT_NE(action, nullptr);
        if (!action) return nullptr;
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        auto* window = mainWindow()->findChild<FindDatesWindow*>("frmFindDates");
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    template <typename T>
    T* field(QWidget* window, const char* name) {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Types text into a spin box as a user does: select all, type, Enter.
    void type(QAbstractSpinBox* box, const QString& text) {
        box->setFocus();
        // Select-all makes the typed text replace the old value; Enter commits it.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Enter);
    }

    // "date time" of each row crepusk-table writes for the same place.
    QStringList commandLine(const QStringList& search) {
        QProcess program;
        // 40.45N and 73.59W are the city file's N40 45 W073 59 in degrees.minutes.
        program.start(CREPUSK_TABLE_PROGRAM,
                      QStringList{"--lat", "40.45N", "--lon", "73.59W", "--zone", "EST", "--dst",
                                  "auto", "--tz", "America/New_York", "--format", "csv"} +
                          search);
        EXPECT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        QStringList rows;
        // CSV rows end in CRLF; mid(1) skips the header line, and lines with five or fewer cells,
        // such as the empty one after the last CRLF, are dropped.
        const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split("\r\n");
        for (const QString& line : lines.mid(1)) {
            const QStringList cells = line.split(',');
            // Cells 0, 1 and 4 are taken as date, clock time and azimuth.
            if (cells.size() > 5) rows << cells[0] + " " + cells[1] + " " + cells[4];
        }
        return rows;
    }

    // The same from the window's list: date, clock time and azimuth.
    static QStringList listed(QTreeWidget* list) {
        QStringList rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            // Column 1 is cut to its first five characters, which drops the " (UTC…)" tail; column
            // 3 keeps only the text before the degree sign.
            rows << item->text(0) + " " + item->text(1).left(5) + " " +
                        item->text(3).section(u'\u00b0', 0, 0);
        }
        return rows;
    }
};

TEST_F(FindDatesTest, FindsWhatTheCommandLineFindsForTheSameInput) {
    FindDatesWindow* window = open();
    ASSERT_NE(window, nullptr);
    auto* body = field<QComboBox>(window, "cboFindBody");
    auto* event = field<QComboBox>(window, "cboFindEvent");
    auto* azimuth = field<QDoubleSpinBox>(window, "spnFindAzimuth");
    auto* tolerance = field<QDoubleSpinBox>(window, "spnFindTolerance");
    auto* year = field<QSpinBox>(window, "spnFindYear");
    auto* list = field<QTreeWidget>(window, "lstFindDates");
    auto* status = field<QLabel>(window, "lblFindStatus");
    ASSERT_TRUE(body && event && azimuth && tolerance && year && list && status);
    EXPECT_EQ(year->value(), 2027) << "the calendar's year";

    // The combo indices pair with the command-line words in the same case: body 1 with --body
    // moon, event 1 with rise and event 2 with set. The first case passes no --tolerance, so its
    // typed 1 has to give the program's own result.
    const struct {
        const char* name;
        int body, event;
        const char *azimuth, *tolerance;
        QStringList search;
    } cases[] = {
        {"SunsetDownTheStreets",
         0,
         2,
         "299",
         "1",
         {"--find-azimuth", "299", "--event", "set", "--year", "2027"}},
        {"MoonriseInTheEast",
         1,
         1,
         "110",
         "5",
         {"--body", "moon", "--find-azimuth", "110", "--tolerance", "5", "--event", "rise",
          "--year", "2027"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        body->setCurrentIndex(c.body);
        event->setCurrentIndex(c.event);
        type(azimuth, c.azimuth);
        type(tolerance, c.tolerance);
        // No search is started by hand: the list is read right after the fields are typed.
        const QStringList expected = commandLine(c.search);
        ASSERT_FALSE(expected.isEmpty());
        const QStringList rows = listed(list);
        ASSERT_EQ(rows.size(), expected.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // The same day and minute; the azimuth as each rounds it.
            EXPECT_EQ(rows[i].section(' ', 0, 1).toStdString(),
                      expected[i].section(' ', 0, 1).toStdString());
            // 0.0051 lets the two azimuths differ by one step in the second decimal, as happens
            // when the two sides round a value near a half differently.
            EXPECT_NEAR(rows[i].section(' ', 2).toDouble(), expected[i].section(' ', 2).toDouble(),
                        0.0051);
        }
        // The prefix "N match" fits both "match" and "matches".
        EXPECT_TRUE(status->text().startsWith(QString("%1 match").arg(expected.size())))
            << status->text().toStdString();
    }

    // A direction the sun never takes at sunset here.
    body->setCurrentIndex(0);
    // The tolerance stays at 5 from the last case, and the list must come out empty.
    type(azimuth, "180");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(status->text().startsWith("Nothing in 2027")) << status->text().toStdString();
}

TEST_F(FindDatesTest, TimesFollowTheDesktopsClockAndStay24HourOtherwise) {
    FindDatesWindow* window = open();
    ASSERT_NE(window, nullptr);
    auto* list = field<QTreeWidget>(window, "lstFindDates");
    ASSERT_GT(list->topLevelItemCount(), 0);
    // The expected text is built from the first match's own minute and offset, so the check does
    // not depend on which day the search finds.
    const AzimuthMatch first = window->matches().front();
    const QString offset = QString::fromStdString(utcOffsetText(first.utcOffsetMinutes));
    const QTime time(first.minuteOfDay / 60, first.minuteOfDay % 60);
    const struct {
        ClockStyle clock;
        QString shown;
    } cases[] = {
        {ClockStyle::Locale, QLocale().toString(time, QLocale::ShortFormat)},
        {ClockStyle::TwentyFour, time.toString("HH:mm")},
        {ClockStyle::Classic, time.toString("HH:mm")},
    };
    // Changing the clock style rewrites the rows already listed, without a new search.
    for (const auto& c : cases) {
        app().setClockStyle(c.clock);
        EXPECT_EQ(list->topLevelItem(0)->text(1), c.shown + " (UTC" + offset + ")");
    }
}

TEST_F(FindDatesTest, MovingToARowPicksItsDayInTheCalendar) {
    FindDatesWindow* window = open();
    ASSERT_NE(window, nullptr);
    // Event 2 with azimuth 299 repeats the sunset case above, which gives at least two rows.
    field<QComboBox>(window, "cboFindEvent")->setCurrentIndex(2);
    type(field<QDoubleSpinBox>(window, "spnFindAzimuth"), "299");
    auto* list = field<QTreeWidget>(window, "lstFindDates");
    ASSERT_GE(list->topLevelItemCount(), 2);
    list->setFocus();
    // Home then Down makes the second row current; that move alone picks its day, with no click or
    // Enter.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    const QString picked = list->currentItem()->text(0);
    EXPECT_EQ(mainWindow()->selCal()->selectedDate(), QDate::fromString(picked, Qt::ISODate));
    // The pick reaches both the calendar widget and the saved state.
    EXPECT_EQ(state().SelDate, QDate::fromString(picked, Qt::ISODate));
    // Esc closes the window; the menu opens it again as it was.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // Esc only hides the window, so the menu returns the same object with its current row kept.
    EXPECT_EQ(open(), window);
    EXPECT_EQ(list->currentItem()->text(0), picked);
}

TEST_F(FindDatesTest, TowardAPlaceTakesItsBearing) {
    FindDatesWindow* window = open();
    ASSERT_NE(window, nullptr);
    auto* azimuth = field<QDoubleSpinBox>(window, "spnFindAzimuth");
    auto* toward = field<QLabel>(window, "lblFindToward");
    // Albany shares the place's longitude, so its bearing is about 0°.
    GazetteerRecord north{"Albany", "New York",  "United States", "America/New_York",
                          42.6526,  -73.9834722, 100000};
    window->setToward(north);
    EXPECT_NEAR(azimuth->value(), 0, 0.02);
    EXPECT_TRUE(toward->text().startsWith("Toward Albany, New York, United States, 211"))
        << toward->text().toStdString();
    for (const AzimuthMatch& m : window->matches()) {
        // std::remainder maps an azimuth near 360, such as 359.5, to −0.5, so matches on both
        // sides of north pass the 1° check.
        EXPECT_LE(std::fabs(std::remainder(m.position.azimuth, 360.0)), 1.0);
    }
    // A direction typed by hand replaces the place's.
    type(azimuth, "90");
    EXPECT_EQ(azimuth->value(), 90);
    EXPECT_TRUE(toward->text().startsWith("Type an azimuth")) << toward->text().toStdString();

    // The place itself has no direction; the box keeps what it had.
    window->setToward({"Here", "", "", "", 40.7501389, -73.9834722, 0});
    EXPECT_EQ(azimuth->value(), 90);
    EXPECT_TRUE(toward->text().startsWith("Here is the place itself"))
        << toward->text().toStdString();
}

}  // namespace
}  // namespace crepusk::testing
