// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's day tooltips and the sunset box's description, read as a
// user and a screen reader read them.

#include <QAccessible>
#include <QCalendarWidget>
#include <QHelpEvent>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <string>

#include "solar/engine.h"
#include "support/app_fixture.h"
#include "ui/calendar_cells.h"

namespace crepusk::testing {
namespace {

std::string str(const QString& text) {
    return text.toStdString();
}

// The engine's text for one event, standing apart from the window's code.
std::string eventText(const char* longitude, const char* latitude, double zone, bool dst,
                      const QDate& day, bool rising, double cosZenith) {
    const EnginePreparation prep = prepareEngine(longitude, latitude, zone, dst ? -1 : 0,
                                                 {day.year(), day.month(), day.day()});
    const SunEvent event = sunEvent(prep, rising, cosZenith);
    return event.kind == EventKind::Time ? formatMinuteOfDay(event.minuteOfDay) : "none";
}

const std::string kNewYork = cityLine("New York", " NY", "N40 45 W074 00 EST Y ");
const std::string kLongyearbyen = cityLine("Longyearbyen", " SJ", "N78 13 E015 38 WUT N ");

class CalendarTipsTest : public AppFixture {
protected:
    void startWith(const std::string& line) {
        writeFile("city.txt", defaultFile(line));
        start();
        ASSERT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
        mainWindow()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow()));
    }

    QTableView* dayView() {
        return mainWindow()->selCal()->findChild<QTableView*>("qt_calendar_calendarview");
    }

    // The cell that shows day on its month's page, found by its number as a
    // user finds it: low numbers from the top, high numbers from the bottom,
    // which skips the neighbouring months' days.
    QModelIndex cellOf(const QDate& day) {
        mainWindow()->selCal()->setCurrentPage(day.year(), day.month());
        QAbstractItemModel* model = dayView()->model();
        const int rows = model->rowCount();
        for (int i = 0; i < rows; ++i) {
            const int row = day.day() <= 15 ? i : rows - 1 - i;
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                if (model->data(index).toString() == QString::number(day.day())) return index;
            }
        }
        return {};
    }

    // Rests the mouse on a cell and returns the tooltip shown, empty for none.
    QString tipAt(const QModelIndex& cell) {
        QToolTip::hideText();
        QWidget* viewport = dayView()->viewport();
        const QPoint pos = dayView()->visualRect(cell).center();
        QHelpEvent event(QEvent::ToolTip, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &event);
        // A tip being hidden stays on screen a moment: an ignored event says
        // that nothing was shown for this cell.
        if (!event.isAccepted()) return {};
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QString tipFor(const QDate& day) {
        const QModelIndex cell = cellOf(day);
        EXPECT_TRUE(cell.isValid());
        return tipAt(cell);
    }

    static QString dateLine(const QDate& day) {
        return QLocale().toString(day, QLocale::LongFormat);
    }

    void setDstBoxes(bool automatic, bool dst) {
        form()->dstAutoCk()->setChecked(automatic);
        form()->dstCk()->setChecked(dst);
    }
};

TEST_F(CalendarTipsTest, ADayShowsItsTimesForTheCurrentPlace) {
    startWith(kNewYork);
    const QDate day(2023, 3, 1);
    const std::string expected =
        "New York, NY\n" + str(dateLine(day)) +
        "\nSunrise 6:30a, sunset 5:47p\nDay length 11:17\n" + "Civil dawn " +
        eventText("74.00", "40.45", -5, false, day, true, kCivilZenithCos) + ", civil dusk " +
        eventText("74.00", "40.45", -5, false, day, false, kCivilZenithCos) +
        // The moon as python3-ephem has it (tests/tools/moon_reference.py's
        // settings): rise 12:04, set 03:20, 72 % lit at noon.
        "\nMoon rise 12:04p, set 3:20a, 72% lit, waxing gibbous";
    EXPECT_EQ(str(tipFor(day)), expected);
    // Hovering shows, it does not pick: the day shown stays the one picked.
    EXPECT_EQ(state().SelDate, today);
}

TEST_F(CalendarTipsTest, EveryCellOfAPageIsTheDayItShows) {
    startWith(kNewYork);
    // March 2026 starts on a Sunday: the page opens with a whole week of February.
    for (const QDate page : {QDate(2026, 3, 1), QDate(2023, 3, 1), QDate(2024, 12, 1)}) {
        SCOPED_TRACE(str(page.toString(Qt::ISODate)));
        mainWindow()->selCal()->setCurrentPage(page.year(), page.month());
        QAbstractItemModel* model = dayView()->model();
        int days = 0;
        int headers = 0;
        QDate previous;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                // The first column holds the week numbers.
                const bool weekNumber =
                    column == 0 && mainWindow()->selCal()->verticalHeaderFormat() ==
                                       QCalendarWidget::ISOWeekNumbers;
                bool isDay = false;
                const int number = model->data(cell).toInt(&isDay);
                const QString tip = tipAt(cell);
                if (!isDay || weekNumber) {
                    EXPECT_TRUE(tip.isEmpty()) << "header cell " << str(tip);
                    ++headers;
                    continue;
                }
                const QString line = tip.section('\n', 1, 1);
                const QDate shown = QLocale().toDate(line, QLocale::LongFormat);
                ASSERT_TRUE(shown.isValid()) << str(tip);
                EXPECT_EQ(shown.day(), number);
                // The cells run through consecutive days.
                if (previous.isValid()) {
                    EXPECT_EQ(previous.addDays(1), shown);
                }
                previous = shown;
                ++days;
            }
        }
        EXPECT_EQ(days, 42);
        EXPECT_EQ(headers, 8 + 6) << "the day names and the week numbers";
    }
}

TEST_F(CalendarTipsTest, DaylightSavingFollowsTheAutomaticBoxElseTheDaylightSavingBox) {
    startWith(kNewYork);
    const QDate summer(2023, 7, 15);
    const QDate winter(2023, 1, 15);
    const struct {
        const char* name;
        bool automatic;
        bool dstBox;
        QDate day;
        bool dstExpected;
    } cases[] = {
        {"automatic, summer", true, false, summer, true},
        {"automatic, winter", true, true, winter, false},
        {"box on, winter", false, true, winter, true},
        {"box off, summer", false, false, summer, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setDstBoxes(c.automatic, c.dstBox);
        const std::string line =
            "Sunrise " +
            eventText("74.00", "40.45", -5, c.dstExpected, c.day, true, kOfficialZenithCos) +
            ", sunset " +
            eventText("74.00", "40.45", -5, c.dstExpected, c.day, false, kOfficialZenithCos);
        EXPECT_EQ(str(tipFor(c.day).section('\n', 2, 2)), line);
    }
    // The two readings are an hour apart, so the case table tells them apart.
    ASSERT_NE(eventText("74.00", "40.45", -5, true, summer, false, kOfficialZenithCos),
              eventText("74.00", "40.45", -5, false, summer, false, kOfficialZenithCos));
}

TEST_F(CalendarTipsTest, PolarDayAndNightAreSaidAsSuch) {
    startWith(kLongyearbyen);
    const struct {
        QDate day;
        std::string expected;
    } cases[] = {
        {QDate(2023, 6, 21),
         "The sun is up all day\nDay length 24:00\nNo civil twilight\n"
         "Moon up all day, 10% lit, waxing crescent"},
        {QDate(2023, 12, 21),
         "The sun is down all day\nDay length 00:00\nNo civil twilight\n"
         "Moon rise 10:36a, set 2:48a, 69% lit, waxing gibbous"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.day.toString(Qt::ISODate)));
        const QString tip = tipFor(c.day);
        EXPECT_EQ(str(tip.section('\n', 0, 0)), "Longyearbyen, SJ");
        EXPECT_EQ(str(tip.section('\n', 2)), c.expected);
    }
    // A day of the polar night's edge: no sunrise yet civil twilight at noon.
    const QDate edge(2023, 11, 1);
    const std::string dawn = eventText("-15.38", "78.13", 1, false, edge, true, kCivilZenithCos);
    ASSERT_EQ(eventText("-15.38", "78.13", 1, false, edge, true, kOfficialZenithCos), "none");
    ASSERT_NE(dawn, "none");
    const QString tip = tipFor(edge);
    EXPECT_EQ(str(tip.section('\n', 2, 2)), "The sun is down all day");
    EXPECT_EQ(str(tip.section('\n', 4, 4)).rfind("Civil dawn " + dawn + ", civil dusk ", 0), 0u)
        << str(tip);
}

TEST_F(CalendarTipsTest, TheSunsetBoxSaysWhyItShowsNone) {
    startWith(kLongyearbyen);
    QLineEdit* box = mainWindow()->txtCrepusk();
    const struct {
        QDate day;
        const char* text;  // empty: a time is shown
        const char* description;
    } cases[] = {
        {QDate(2023, 6, 21), "none", "The sun is up all day"},
        {QDate(2023, 12, 21), "none", "The sun is down all day"},
        {QDate(2023, 3, 21), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.day.toString(Qt::ISODate)));
        pickDay(c.day);
        if (*c.text) {
            EXPECT_EQ(str(box->text()), c.text);
        } else {
            EXPECT_NE(str(box->text()), "none");
        }
        EXPECT_EQ(str(box->toolTip()), c.description);
        EXPECT_EQ(str(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description)),
                  c.description);
    }
}

TEST_F(CalendarTipsTest, TheDaysOfThePrincipalPhasesAreNamedToAReader) {
    startWith(kNewYork);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(dayView());
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // New York's clock: the full moon of 2026-03-03 06:38, the last quarter
    // of 2026-03-11 05:39 (daylight saving from the 8th), the new moon of
    // 2026-03-18 21:23; none on the days between.
    const struct {
        QDate day;
        const char* name;
    } cases[] = {
        {QDate(2026, 3, 3), "3, full moon"},
        {QDate(2026, 3, 4), "4"},
        {QDate(2026, 3, 11), "11, last quarter"},
        {QDate(2026, 3, 18), "18, new moon"},
        {QDate(2026, 3, 19), "19"},
    };
    mainWindow()->selCal()->setCurrentPage(2026, 3);
    // The cell that shows a day (not a week number that reads the same).
    const auto dayCell = [&](const QDate& day) {
        QAbstractItemModel* model = dayView()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const QPoint centre = dayView()->visualRect(index).center();
                if (calendarDateAt(*mainWindow()->selCal(), centre) == day) return index;
            }
        }
        return QModelIndex();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.day.toString(Qt::ISODate)));
        const QModelIndex cell = dayCell(c.day);
        ASSERT_TRUE(cell.isValid());
        QAccessibleInterface* readable = cells->cellAt(cell.row(), cell.column());
        ASSERT_NE(readable, nullptr);
        EXPECT_EQ(str(readable->text(QAccessible::Name)), c.name);
        EXPECT_EQ(readable->role(), QAccessible::Cell);
        // The same cell as the child the view's focus events name.
        EXPECT_EQ(table->child(cell.row() * cells->columnCount() + cell.column()), readable);
        EXPECT_EQ(table->indexOfChild(readable), cell.row() * cells->columnCount() + cell.column());
    }
    // The moon's line of the tooltip names the phase with its time.
    EXPECT_TRUE(tipFor(QDate(2026, 3, 3)).endsWith("full moon at 6:38a"))
        << str(tipFor(QDate(2026, 3, 3)));
}

}  // namespace
}  // namespace crepusk::testing
