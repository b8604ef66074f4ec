// SPDX-License-Identifier: GPL-3.0-or-later
// View > Clock: every time the window shows follows the clock picked (the
// result box, the dialog, a day's tooltip, the year chart's and the Day
// window's lines), the choice survives a restart, and a first start picks
// the classic clock in English and the desktop's in a translated window.

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "app/calendar_menu.h"
#include "app/crepusk.h"
#include "app/day_tooltip.h"
#include "app/day_window.h"
#include "app/main_window.h"
#include "app/view_choices.h"
#include "app/year_chart_window.h"
#include "platform/clock_text.h"
#include "support/app_fixture.h"
#include "support/texts.h"
#include "ui/day_chart_view.h"
#include "ui/year_chart_view.h"

namespace crepusk::testing {
namespace {

// "5:47p" back to minutes after midnight.
int minuteOfClassic(const QString& text) {
    // The pattern takes only the classic form: one or two hour digits, a colon, two minute digits
    // and a bare "a" or "p" with no space. A text that misses it fails the expectation, and its
    // empty captures then count as 0.
    static const QRegularExpression classic(R"(^(\d{1,2}):(\d\d)([ap])$)");
    const QRegularExpressionMatch match = classic.match(text);
    EXPECT_TRUE(match.hasMatch()) << str(text);
    // Hour 12 folds to 0 through the modulo before the afternoon's 720 is added. So "12:05a" gives
    // 5, "12:00p" gives 720, and "5:47p" gives 5*60+47+720 = 1067.
    return match.captured(1).toInt() % 12 * 60 + match.captured(2).toInt() +
           (match.captured(3) == "p" ? 12 * 60 : 0);
}

class ClockTest : public AppFixture {
protected:
    void SetUp() override {
        // The city file must be written before start(), because the app reads it as it launches.
        writeFile("city.txt", defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST N ")));
        start();
    }
    // Finds an action by its object name among the main window's children. The tests dereference
    // the result at once, so every name passed must match an action.
    QAction* act(const char* name) { return mainWindow()->findChild<QAction*>(name); }
};

TEST_F(ClockTest, EveryTimeTheWindowShowsFollowsTheClockAndTheChoiceIsKept) {
    const QDate day(2025, 3, 17);
    pickDay(day);
    EXPECT_TRUE(act("actClockClassic")->isChecked());
    // Both actions share one group, so the clock actions exclude each other: triggering one
    // unchecks the rest, which the checks after the restart rely on.
    EXPECT_EQ(act("actClockClassic")->actionGroup(), act("actClock24")->actionGroup());
    // The sunset is read once, in the classic form, and turned back into minutes. Each clock's
    // expected text is then built from that same moment.
    const int sunsetMinute = minuteOfClassic(sunset());

    act("actYearChart")->trigger();
    YearChartWindow* chart = mainWindow()->calendarMenu()->yearChartWindow();
    ASSERT_NE(chart, nullptr);
    // setCurrentDay takes the day's index counted from zero, hence the minus one: 17 March 2025 is
    // day 76 of the year, so the index is 75.
    chart->view()->setCurrentDay(day.dayOfYear() - 1);
    act("actDay")->trigger();
    DayWindow* dayWindow = mainWindow()->calendarMenu()->dayWindow();
    ASSERT_NE(dayWindow, nullptr);
    DayChartView* altitude = dayWindow->altitudeView();
    // The Right key reaches only the widget that has focus. The loop then expects the altitude
    // view's position line to start with a time.
    altitude->setFocus();
    QTest::keyClick(altitude, Qt::Key_Right);

    // The test's locale is American English: the desktop's clock reads "7:07 PM".
    const struct {
        const char* action;
        ClockStyle style;
        const char* dayWindowTime;  // the Day window's line starts with such a time
    } clocks[] = {
        {"actClock24", ClockStyle::TwentyFour, R"(^\d\d:\d\d \()"},
        {"actClockLocale", ClockStyle::Locale, R"(^\d{1,2}:\d\d [AP]M \()"},
        // The classic clock keeps the Day window's 24-hour times of old.
        {"actClockClassic", ClockStyle::Classic, R"(^\d\d:\d\d \()"},
    };
    // Classic comes last, so the loop leaves the window on the classic clock; the length check
    // after the loop relies on that.
    for (const auto& c : clocks) {
        SCOPED_TRACE(c.action);
        act(c.action)->trigger();
        EXPECT_TRUE(act(c.action)->isChecked());
        // The expected text comes from clockText itself, so every place the window shows a time
        // must use the same formatter as the result box.
        const QString time = clockText(sunsetMinute, c.style);
        EXPECT_EQ(sunset(), time);
        EXPECT_TRUE(label().endsWith("Sunset: " + time)) << str(label());
        const QString tip = dayTooltip(app(), day);
        // The tooltip's sunset must be followed by a line break and the year chart's by a comma.
        // Each check therefore pins the time as a whole field, not as a prefix of a longer one.
        EXPECT_TRUE(tip.contains("sunset " + time + "\n")) << str(tip);
        EXPECT_TRUE(chart->dayLine()->text().contains("sunset " + time + ","))
            << str(chart->dayLine()->text());
        EXPECT_TRUE(dayWindow->positionLine()->text().contains(QRegularExpression(c.dayWindowTime)))
            << str(dayWindow->positionLine()->text());
    }
    // A classic sunset such as "7:07p" is five characters, whereas the locale clock's "7:07 PM"
    // has more.
    EXPECT_EQ(sunset().size(), 5) << "classic again: " << str(sunset());

    // Picking the 24-hour clock, closing the window and starting again shows the choice is stored.
    // The state, the checked action and the result box must then all agree.
    act("actClock24")->trigger();
    mainWindow()->close();
    start();
    pickDay(day);
    EXPECT_EQ(state().Clock, ClockStyle::TwentyFour);
    EXPECT_TRUE(act("actClock24")->isChecked());
    EXPECT_FALSE(act("actClockClassic")->isChecked());
    EXPECT_EQ(sunset(), clockText(sunsetMinute, ClockStyle::TwentyFour));
}

TEST(ClockChoice, AFirstStartFollowsTheLanguageAndAStoredChoiceWins) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("settings.ini");
    // Each call reads into a fresh AppState, so nothing carries over between calls; only the
    // file's contents and the language differ.
    const auto clockOf = [&](const QString& language) {
        AppState state;
        readViewChoices(path, state, language);
        return state.Clock;
    };
    // With no file written yet, the language alone picks the clock. Once a choice is stored, it
    // wins for either language.
    EXPECT_EQ(clockOf(""), ClockStyle::Classic);
    EXPECT_EQ(clockOf("de"), ClockStyle::Locale);
    ASSERT_TRUE(writeClockChoice(path, ClockStyle::TwentyFour));
    EXPECT_EQ(clockOf(""), ClockStyle::TwentyFour);
    EXPECT_EQ(clockOf("de"), ClockStyle::TwentyFour);

    // Overwrites the file with a value no clock is named. The reader must then fall back to the
    // language's default and name the bad value, and the accepted ones, on stderr.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nclock=sundial\n");
    file.close();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(clockOf("fr"), ClockStyle::Locale);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"sundial\" for clock, not classic, locale or 24"), std::string::npos)
        << said;
}

// Minutes outside one day wrap into it: 24*60+7 = 1447 gives midnight plus 7 minutes, and -10
// gives ten to midnight.
TEST(ClockText, EachClockWritesTheSameMoments) {
    const struct {
        int minute;
        const char *classic, *twentyFour, *american, *german;
    } cases[] = {
        {0, "12:00a", "00:00", "12:00 AM", "00:00"},
        {5, "12:05a", "00:05", "12:05 AM", "00:05"},
        {12 * 60, "12:00p", "12:00", "12:00 PM", "12:00"},
        {18 * 60 + 28, "6:28p", "18:28", "6:28 PM", "18:28"},
        {24 * 60 + 7, "12:07a", "00:07", "12:07 AM", "00:07"},  // wrapped into the day
        {-10, "11:50p", "23:50", "11:50 PM", "23:50"},
    };
    // setDefault changes the locale for the whole process, so the starting default is kept here
    // and put back after the loop.
    const QLocale before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minute);
        EXPECT_EQ(clockText(c.minute, ClockStyle::Classic), c.classic);
        EXPECT_EQ(clockText(c.minute, ClockStyle::TwentyFour), c.twentyFour);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The American locale's time may place a narrow no-break space (U+202F) before AM or PM.
        // Replacing it lets one expected string match either spacing.
        EXPECT_EQ(clockText(c.minute, ClockStyle::Locale).replace(u'\u202f', u' '), c.american);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(clockText(c.minute, ClockStyle::Locale), c.german);
    }
    QLocale::setDefault(before);
    // An event kind with no moment of its own gives "none" instead of a time; shown here for the
    // 24-hour clock.
    EXPECT_EQ(eventClockText({EventKind::SunUpAllDay, 0}, ClockStyle::TwentyFour), "none");
    for (ClockStyle style : {ClockStyle::Classic, ClockStyle::Locale, ClockStyle::TwentyFour}) {
        // Every style must survive the trip to its stored name and back.
        EXPECT_EQ(clockStyleNamed(clockStyleName(style)), style);
    }
    // A name that matches no style gives nullopt, not a default style.
    EXPECT_EQ(clockStyleNamed("12"), std::nullopt);
}

}  // namespace
}  // namespace crepusk::testing
