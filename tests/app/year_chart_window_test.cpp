// SPDX-License-Identifier: GPL-3.0-or-later
// The "Year Chart..." window: made at its first use, it shows the calendar's
// year for the current place and method and follows them; the pointer and
// the keys name a day, a click or Enter picks it in the calendar; "Save
// Picture..." writes PNG or SVG whole or not at all.

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSvgRenderer>
#include <QTest>

#include "app/calendar_menu.h"
#include "app/year_chart_window.h"
#include "chart/chart_layout.h"
#include "support/app_fixture.h"
#include "support/file_size_limit.h"
#include "tables/table_text.h"
#include "ui/year_chart_view.h"

namespace crepusk::testing {
namespace {

// Drives the year chart window through a fixture that, before each test, writes a one-city file
// whose line ends in a zone id and then starts the application. openChart fires the menu action
// and only then asks the calendar menu for the window, so the window exists only after that action
// has run. dayPoint turns a date into a pixel using the same layout the view draws with.
// expectedLine asks the day table for the text the window should show, so tests compare against
// the chart's own data rather than against fixed strings.
class YearChartWindowTest : public AppFixture {
protected:
    void SetUp() override {
        // The data part ends with a TAB and a zone id after the pre-sort key; the subtitle's
        // daylight-saving text below names that id.
        writeFile("city.txt",
                  defaultFile(cityLine("Amsterdam", " Netherlands", "N52 22 E004 54 WUT Y ") +
                              "\tEurope/Amsterdam"));
        start();
    }

    YearChartWindow* openChart() {
        auto* action = mainWindow()->findChild<QAction*>("actYearChart");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void; the early null return is then caught by each caller's ASSERT_NE.
        EXPECT_NE(action, nullptr);
        if (!action) return nullptr;
        action->trigger();
        YearChartWindow* window = mainWindow()->calendarMenu()->yearChartWindow();
        // Waiting for exposure is skipped on null so that the caller's ASSERT_NE reports the
        // failure instead.
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    // The middle of a day's column in the chart.
    QPoint dayPoint(YearChartView* view, const QDate& day) {
        // Uses the layout at the view's current size. For 17 March 2025, dayOfYear is 76, so index
        // is 75 and x lies halfway between the left edges of columns 75 and 76, at the plot's
        // vertical centre.
        const ChartLayout layout = chartLayout(view->chart(), view->size());
        const int index = day.dayOfYear() - 1;
        return {(layout.dayLeft(index) + layout.dayLeft(index + 1)) / 2, layout.plot.center().y()};
    }

    // The window's own texts for a day, from the day table.
    std::string expectedLine(YearChartWindow* window, const QDate& day) {
        // chartDayLine takes a zero-based row index, hence dayOfYear minus one.
        return str(chartDayLine(window->view()->chart(), day.dayOfYear() - 1));
    }
};

TEST_F(YearChartWindowTest, MadeAtFirstUseItShowsAndFollowsTheYearThePlaceAndTheMethod) {
    EXPECT_EQ(mainWindow()->calendarMenu()->yearChartWindow(), nullptr)
        << "nothing of the chart is made at start-up";
    YearChartWindow* window = openChart();
    ASSERT_NE(window, nullptr);
    const YearChart& chart = window->view()->chart();
    // One row per day: 2025 is not a leap year, so 365 rows.
    EXPECT_EQ(chart.year, 2025);
    EXPECT_EQ(chart.rows.size(), 365u);
    EXPECT_EQ(str(window->windowTitle()), "Year Chart: Amsterdam, Netherlands, 2025");
    EXPECT_EQ(chart.subtitle,
              "52°22′ N, 4°54′ E; West European Time (UTC+01:00), daylight saving as in "
              "Europe/Amsterdam; almanac method");
    const std::string description = str(window->view()->accessibleDescription());
    EXPECT_NE(description.find(" June 2025, 16:"), std::string::npos)
        << "the longest day, in June, over sixteen hours: " << description;
    EXPECT_NE(description.find("Daylight saving starts on 30 March 2025 and ends on 26 October "
                               "2025."),
              std::string::npos)
        << description;

    // Turning the calendar to a page in another year rebuilds the chart and retitles the window at
    // once, before any further event processing.
    mainWindow()->selCal()->setCurrentPage(2026, 5);
    EXPECT_EQ(window->view()->chart().year, 2026);
    EXPECT_EQ(str(window->windowTitle()), "Year Chart: Amsterdam, Netherlands, 2026");

    box("LatDeg")->setText("60");
    // rfind with position 0 is a starts-with check; only the degrees change, while the minutes
    // stay 22 from the city line.
    EXPECT_EQ(window->view()->chart().subtitle.rfind("60°22′ N, 4°54′ E;", 0), 0u)
        << window->view()->chart().subtitle;

    mainWindow()->findChild<QAction*>("actPreciseTimes")->trigger();
    EXPECT_EQ(window->view()->chart().method, "precise");
    // The method is stored on the chart and again on each row's extras, and both must follow the
    // switch.
    EXPECT_EQ(window->view()->chart().rows[0].extras->method, "precise");

    // The same window comes back.
    window->close();
    // Closing does not destroy the window: the action shows the same object again.
    EXPECT_EQ(openChart(), window);
}

TEST_F(YearChartWindowTest, ThePointerAndTheKeysNameADayAndAClickOrEnterPicksIt) {
    YearChartWindow* window = openChart();
    ASSERT_NE(window, nullptr);
    YearChartView* view = window->view();
    const QDate march17(2025, 3, 17);
    // Moving the pointer alone, with no click, fills the day line.
    QTest::mouseMove(view, dayPoint(view, march17));
    const std::string line = str(window->dayLine()->text());
    EXPECT_EQ(line, expectedLine(window, march17));
    EXPECT_EQ(line.rfind("Monday 17 March 2025: sunrise ", 0), 0u) << line;
    // Index 75 is 17 March: 31 + 28 + 17 makes it day 76 of 2025, less one.
    const DayRow& row = view->chart().rows[75];
    EXPECT_NE(line.find("sunset " + formatMinuteOfDay(row.sunset.minuteOfDay) + ", day length " +
                        *dayLengthText(row)),
              std::string::npos)
        << line;

    // The view needs keyboard focus for the arrow and Return keys to reach it.
    view->setFocus();
    // Right moves the named day forward by one, to 18 March, index 76.
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(str(window->dayLine()->text()), expectedLine(window, march17.addDays(1)));
    // Return picks the named day: the calendar selection, the app state and the form's sunset all
    // follow.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(mainWindow()->selCal()->selectedDate(), march17.addDays(1));
    EXPECT_EQ(state().SelDate, march17.addDays(1));
    const DayRow& picked = view->chart().rows[76];
    // The form's sunset equals the picked row's, so the day's results were computed for the new
    // date.
    EXPECT_EQ(str(sunset()), formatMinuteOfDay(picked.sunset.minuteOfDay));

    // Enter on the day already picked runs the day's handler again.
    state().SelDate = QDate();
    // Clearing SelDate first makes the rerun visible: the calendar's selection does not change, so
    // only the handler can set the date back.
    QTest::keyClick(view, Qt::Key_Enter);
    EXPECT_EQ(state().SelDate, march17.addDays(1));

    // A click on a summer day: the daylight-saving box follows the rule.
    const QDate july(2025, 7, 1);
    QTest::mouseClick(view, Qt::LeftButton, {}, dayPoint(view, july));
    EXPECT_EQ(mainWindow()->selCal()->selectedDate(), july);
    // 1 July lies between the daylight-saving start and end named in the description, so the box
    // is checked.
    EXPECT_TRUE(form()->dstCk()->isChecked());

    // A polar night's day says so.
    box("LatDeg")->setText("78");
    QTest::mouseMove(view, dayPoint(view, QDate(2025, 12, 21)));
    EXPECT_EQ(str(window->dayLine()->text()),
              "Sunday 21 December 2025: sunrise none, sunset none. The sun is down all day");
}

TEST_F(YearChartWindowTest, TheDayLineFitsEveryDayOfTheYear) {
    YearChartWindow* window = openChart();
    ASSERT_NE(window, nullptr);
    const QFontMetrics metrics(window->dayLine()->font());
    // ASSERT stops at the first line that is too wide and prints it, instead of flooding the
    // output with every failing day.
    for (int index = 0; index < static_cast<int>(window->view()->chart().rows.size()); ++index) {
        const QString line = chartDayLine(window->view()->chart(), index);
        ASSERT_LE(metrics.horizontalAdvance(line), window->dayLine()->width()) << str(line);
    }
}

TEST_F(YearChartWindowTest, SavePictureWritesPngOrSvgAndAFailureKeepsTheOldFile) {
    YearChartWindow* window = openChart();
    ASSERT_NE(window, nullptr);
    const QString out = QDir(folder()).filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    QStringList suggested;
    // Each call installs a chooser that returns a fixed path and filter and records the path it
    // was offered, then presses the save button.
    auto saveAs = [&](const QString& path, const QString& filter) {
        // path and filter are captured by value because the chooser stays installed after saveAs
        // returns; suggested is captured by reference so the test can read the offers.
        window->setSavePathChooser([&, path, filter](QWidget*, const QString& offer, QString* f) {
            suggested << offer;
            *f = filter;
            return path;
        });
        click(window, "cmdSavePicture");
    };

    // With no extension given, the PNG filter supplies one, giving chart.png.
    saveAs(out + "/chart", kPngFilter);  // the filter decides
    EXPECT_TRUE(messages.isEmpty()) << str(messages.join('\n'));
    // The offered path ends in the place and year, with no extension.
    EXPECT_EQ(str(suggested.value(0).section('/', -1)), "Amsterdam, Netherlands, 2025");
    const QImage png(out + "/chart.png");
    EXPECT_EQ(png.size(), window->view()->size()) << "the picture is the chart as shown";

    // An explicit .SVG extension, even in capitals, wins over the PNG filter.
    saveAs(out + "/chart.SVG", kPngFilter);  // the extension decides
    EXPECT_TRUE(messages.isEmpty()) << str(messages.join('\n'));
    QSvgRenderer svg(out + "/chart.SVG");
    EXPECT_TRUE(svg.isValid());
    // The SVG's view box has the view's size, like the PNG's pixel size.
    EXPECT_EQ(svg.viewBox().size(), window->view()->size());

    const QString old = out + "/old.png";
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
    }
    {
        // While this object lives, the save fails with a file-too-large error; active() must hold,
        // or the failure path would not be exercised.
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        saveAs(old, kSvgFilter);
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(str(messages[0]), "Could not write \"" + str(old) + "\": File too large.");
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The old bytes survive, so old.png is replaced only by a complete picture.
    EXPECT_EQ(kept.readAll().toStdString(), "kept\n");
    // Three files remain: chart.png, chart.SVG and old.png.
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 3) << "no temporary file is left";
}

}  // namespace
}  // namespace crepusk::testing
