// SPDX-License-Identifier: GPL-3.0-or-later
// The "Day..." window: made at its first use (Ctrl+D), it shows the
// calendar's selected day at the current place and follows it; the keys move
// a minute over the day and the line under the pictures reads the numbers
// crepusk-table --at gives for that moment; "Save Picture..." writes the
// picture last pointed at.

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include "app/calendar_menu.h"
#include "app/day_window.h"
#include "app/main_window.h"
#include "app/year_chart_window.h"
#include "support/app_fixture.h"
#include "ui/day_chart_view.h"

namespace crepusk::testing {
namespace {

class DayWindowTest : public AppFixture {
protected:
    void SetUp() override {
        // The city line carries the DST flag Y and, after a tab, the zone id Europe/Amsterdam; it
        // is written before start() so the place the later tests check is the one loaded.
        writeFile("city.txt",
                  defaultFile(cityLine("Amsterdam", " Netherlands", "N52 22 E004 54 WUT Y ") +
                              "\tEurope/Amsterdam"));
        start();
    }

    // The main window is shown and made active before the key is sent, because Qt delivers window
    // shortcuts such as Ctrl+D only to the active window.
    DayWindow* openDay() {
        mainWindow()->show();
        mainWindow()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
        mainWindow()->selCal()->setFocus();
        QTest::keyClick(mainWindow()->selCal(), Qt::Key_D, Qt::ControlModifier);
        // The window is looked up only after the key press; a null result means Ctrl+D made
        // nothing, so the wait for exposure runs only when a window exists and callers assert on
        // the pointer.
        DayWindow* window = mainWindow()->calendarMenu()->dayWindow();
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    // What crepusk-table --at prints for the same place and local time.
    QString atLine(const QString& time, const char* body) {
        // The coordinates are given as degrees.minutes, so 52.22N and 4.54E are the city file's
        // N52 22 E004 54; zone, DST mode and tz match the fixture's place.
        QProcess program;
        program.start(CREPUSK_TABLE_PROGRAM,
                      {"--lat", "52.22N", "--lon", "4.54E", "--zone", "WUT", "--dst", "auto",
                       "--tz", "Europe/Amsterdam", "--at", time, "--body", body});
        // Waits up to 30 000 ms; the exit code check prints the program's standard error to
        // explain a failure.
        EXPECT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        return QString::fromUtf8(program.readAllStandardOutput());
    }
};

// The numbers of a line: the time, then altitude, azimuth, compass point and
// the shadow, in the order both texts give them.
QStringList numbersOf(const QString& text, const QRegularExpression& pattern) {
    // On no match, capturedTexts() is empty and so is the result; the callers' size and equality
    // checks then fail as well.
    const QRegularExpressionMatch match = pattern.match(text);
    EXPECT_TRUE(match.hasMatch()) << text.toStdString();
    // Index 0 holds the whole matched text, so only the groups are kept.
    return match.capturedTexts().mid(1);
}

TEST_F(DayWindowTest, CtrlDOpensTheSelectedDayAndTheKeysReadWhatTheCommandLineSays) {
    // The window is made at first use, so none exists before Ctrl+D.
    EXPECT_EQ(mainWindow()->calendarMenu()->dayWindow(), nullptr);
    auto* action = mainWindow()->findChild<QAction*>("actDay");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), "&Day...");
    EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+D"));
    pickDay(QDate(2025, 6, 21));
    DayWindow* window = openDay();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Day: Amsterdam, Netherlands, 21 June 2025");
    // Both pictures must show the picked day; the summary checks fix only the hour of sunrise and
    // of the highest sun, and the whole hours of the day length.
    for (DayChartView* view : {window->altitudeView(), window->pathView()}) {
        ASSERT_NE(view->chart(), nullptr);
        EXPECT_EQ(view->chart()->date, (CivilDate{2025, 6, 21}));
        const std::string summary = view->accessibleDescription().toStdString();
        EXPECT_NE(summary.find("The sun stands highest at 13:"), std::string::npos) << summary;
        EXPECT_NE(summary.find("It rises at 05:"), std::string::npos) << summary;
        EXPECT_NE(summary.find("The day is 16 h"), std::string::npos) << summary;
    }

    DayChartView* view = window->altitudeView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);  // noon on the day's clock
    // The first Right lands on noon; the keys after it must end at 13:00, the time the window
    // pattern below demands.
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Left);
    ASSERT_TRUE(view->cursor());
    // The two views report the same cursor, so either picture's minute drives the line.
    EXPECT_EQ(window->pathView()->cursor(), view->cursor()) << "both pictures mark the minute";
    const QString line = window->positionLine()->text();
    // Seven groups: sun altitude, azimuth, compass point and shadow, which may read none, then
    // moon altitude, azimuth and compass point.
    static const QRegularExpression windowSun(
        R"(^13:00 \(\+02:00\): sun altitude (-?[\d.]+)°, azimuth ([\d.]+)° ([NESW]+), )"
        R"(shadow of 1 m ([\d.]+ m|none); moon altitude (-?[\d.]+)°, azimuth ([\d.]+)° ([NESW]+)$)");
    const QStringList shown = numbersOf(line, windowSun);
    ASSERT_EQ(shown.size(), 7);

    // The geometric altitude is matched but not captured, so only the refracted value is compared
    // with the window's.
    static const QRegularExpression cliSun(
        R"(^2025-06-21T13:00\+02:00 sun altitude (-?[\d.]+)° \(refracted; [-\d.]+° geometric\) )"
        R"(azimuth ([\d.]+)° ([NESW]+) shadow of 1 m ([\d.]+ m|none)\n$)");
    static const QRegularExpression cliMoon(
        R"(^2025-06-21T13:00\+02:00 moon altitude (-?[\d.]+)° \(refracted; [-\d.]+° geometric\) )"
        R"(azimuth ([\d.]+)° ([NESW]+)\n$)");
    const QStringList sun = numbersOf(atLine("2025-06-21T13:00", "sun"), cliSun);
    const QStringList moon = numbersOf(atLine("2025-06-21T13:00", "moon"), cliMoon);
    // The numbers are compared as text, so the window and the program must round them the same
    // way.
    EXPECT_EQ(shown.mid(0, 4), sun);
    EXPECT_EQ(shown.mid(4, 3), moon);

    // Home and End: the day's ends; the line follows.
    QTest::keyClick(view, Qt::Key_End);
    // +02:00 is Amsterdam's summer offset on this day; End gives the day's last minute and Home
    // its first.
    EXPECT_TRUE(window->positionLine()->text().startsWith("23:59 (+02:00): "));
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_TRUE(window->positionLine()->text().startsWith("00:00 (+02:00): "));
}

TEST_F(DayWindowTest, FollowsTheCalendarAndASwitchDayHas23Hours) {
    DayWindow* window = openDay();
    ASSERT_NE(window, nullptr);
    // No day is picked here, so the window opens on the calendar's selected day, 15 January 2025.
    EXPECT_EQ(window->altitudeView()->chart()->date, (CivilDate{2025, 1, 15}));
    pickDay(QDate(2025, 3, 30));
    const DayChart* chart = window->altitudeView()->chart();
    EXPECT_EQ(chart->date, (CivilDate{2025, 3, 30}));
    // Clocks go forward on 30 March 2025, so the chart holds 23 × 60 = 1380 minutes.
    EXPECT_EQ(chartLength(*chart), 23 * 60);
    // The two views hold the same chart object, not equal copies.
    EXPECT_EQ(window->pathView()->chart(), chart) << "the two pictures share one day";
    DayChartView* view = window->altitudeView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < 2; ++i) QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    // From 00:00, two Shift+Right presses read 03:00 rather than 02:00: the clock skips 02:00 that
    // night, so the two steps count elapsed time.
    EXPECT_TRUE(window->positionLine()->text().startsWith("03:00 (+02:00): "))
        << window->positionLine()->text().toStdString();
}

TEST_F(DayWindowTest, SavePictureWritesTheLastPicturePointedAt) {
    DayWindow* window = openDay();
    ASSERT_NE(window, nullptr);
    const QString out = QDir(folder()).filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    QString offered;
    auto saveAs = [&](const QString& path, const QString& filter) {
        // The chooser stands in for the file dialog. It records the offered name by reference,
        // hands back the given filter and path, and keeps its own copies of path and filter.
        window->setSavePathChooser([&, path, filter](QWidget*, const QString& offer, QString* f) {
            offered = offer;
            *f = filter;
            return path;
        });
        click(window, "cmdSaveDayPicture");
    };
    // The path has no extension, and the file checked is day.png.
    saveAs(out + "/day", kPngFilter);
    EXPECT_TRUE(messages.isEmpty());
    // Only the last path part is compared: place, day and the picture's name.
    EXPECT_EQ(offered.section('/', -1).toStdString(),
              "Amsterdam, Netherlands, 15 January 2025 altitude");
    EXPECT_EQ(QImage(out + "/day.png").size(), window->altitudeView()->size());

    // Pointing at the path picture makes it the one saved next.
    QTest::keyClick(window->pathView(), Qt::Key_Right);
    // Here the path ends in .svg while the filter is still the PNG one, and the file is read back
    // as SVG.
    saveAs(out + "/path.svg", kPngFilter);
    QSvgRenderer svg(out + "/path.svg");
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox().size(), window->pathView()->size());
}

}  // namespace
}  // namespace crepusk::testing
