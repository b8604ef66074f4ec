// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: every command there by object name, each doing
// what it names, with unique mnemonics and keys; the context menu repeating
// the same actions; the client area as it always was; Quit ending the
// program whatever is open; the manual found where it is.

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "app/calendar_export.h"
#include "app/calendar_menu.h"
#include "app/day_window.h"
#include "app/find_dates_window.h"
#include "app/reminders_dialog.h"
#include "app/single_instance.h"
#include "app/year_chart_window.h"
#include "support/app_fixture.h"
#include "ui/phase_calendar.h"
#include "ui/place_search.h"
#include "ui/twips.h"

namespace crepusk::testing {
namespace {

// The menus and their items, in order; "-" is a separator.
const QMap<QString, QStringList> kMenus = {
    {"menuFile", {"actExportMonth", "actExportYear", "actSaveChartPicture", "-", "actQuit"}},
    {"menuPlace", {"actChangeLocation", "actFindPlace", "actSaveForDefault", "-", "actReminders"}},
    {"menuView",
     {"actToday", "actPreviousMonth", "actNextMonth", "-", "actYearChart", "actDay", "actFindDates",
      "-", "actPreciseTimes", "actPhaseSymbols", "menuClock"}},
    {"menuClock", {"actClockClassic", "actClockLocale", "actClock24"}},
    {"menuHelp", {"actManual", "actAbout"}},
};

// The letter after the single '&' of a text, upper case; 0 without one.
QChar mnemonic(const QString& text) {
    const int at = QString(text).replace("&&", "__").indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
}

class MenuBarTest : public AppFixture {
protected:
    void SetUp() override {
        writeFile("city.txt", defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST N ")));
        start();
        ASSERT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
    }

    QMenuBar* menuBar() { return mainWindow()->menuBar(); }
    QAction* act(const char* name) {
        auto* action = mainWindow()->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Every action of the window, by the menus' own lists.
    QList<QAction*> menuActions() {
        QList<QAction*> all;
        QList<QMenu*> menus = menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        while (!menus.isEmpty()) {
            for (QAction* action : menus.takeFirst()->actions()) {
                if (action->menu()) {
                    menus.append(action->menu());
                } else if (!action->isSeparator()) {
                    all.append(action);
                }
            }
        }
        return all;
    }
};

// The menu bar holds the four menus, in order, each with its items in order,
// each menu and item with an object name and a mnemonic unique in its menu.
TEST_F(MenuBarTest, MenusHoldTheirItemsInOrderWithUniqueMnemonics) {
    QStringList titles;
    std::set<QChar> menuLetters;
    const QStringList order{"menuFile", "menuPlace", "menuView", "menuHelp"};
    ASSERT_EQ(menuBar()->actions().size(), order.size());
    QList<QAction*> entries = menuBar()->actions();
    entries.append(mainWindow()->findChild<QMenu*>("menuClock")->menuAction());
    for (int i = 0; i < entries.size(); ++i) {
        QAction* entry = entries.at(i);
        // The submenus' letters are their menu's, checked with its items.
        if (i >= order.size()) menuLetters.clear();
        ASSERT_NE(entry->menu(), nullptr);
        const QString name = entry->menu()->objectName();
        if (i < order.size()) {
            EXPECT_EQ(name, order.at(i));
        }
        const QChar letter = mnemonic(entry->text());
        EXPECT_FALSE(letter.isNull()) << str(entry->text());
        EXPECT_TRUE(menuLetters.insert(letter).second) << str(entry->text());

        SCOPED_TRACE(str(name));
        QStringList names;
        std::set<QChar> letters;
        for (QAction* action : entry->menu()->actions()) {
            if (action->isSeparator()) {
                names.append("-");
                continue;
            }
            if (action->menu()) {
                names.append(action->menu()->objectName());
            } else {
                names.append(action->objectName());
                EXPECT_TRUE(action->objectName().startsWith("act")) << str(action->text());
            }
            const QChar itemLetter = mnemonic(action->text());
            EXPECT_FALSE(itemLetter.isNull()) << str(action->text());
            EXPECT_TRUE(letters.insert(itemLetter).second)
                << "mnemonic " << str(QString(itemLetter)) << " twice, at " << str(action->text());
            EXPECT_FALSE(action->statusTip().isEmpty()) << str(action->objectName());
        }
        EXPECT_EQ(names, kMenus.value(name));
    }
}

// No two commands of the window, nor a command and a shortcut of its own,
// share a key; the keys are the ones named.
TEST_F(MenuBarTest, ShortcutsAreTheNamedOnesAndUniqueInTheWindow) {
    const QMap<QString, QKeySequence> keys = {
        {"actQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"actChangeLocation", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"actFindPlace", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"actToday", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"actPreviousMonth", QKeySequence(Qt::Key_PageUp)},
        {"actNextMonth", QKeySequence(Qt::Key_PageDown)},
        {"actManual", QKeySequence(Qt::Key_F1)},
    };
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        EXPECT_TRUE(act(qPrintable(it.key()))->shortcuts().contains(it.value())) << str(it.key());
    }
    QMap<QKeySequence, QString> seen;
    QList<QAction*> actions = mainWindow()->findChildren<QAction*>();
    for (QAction* action : actions) {
        for (const QKeySequence& key : action->shortcuts()) {
            EXPECT_FALSE(seen.contains(key)) << str(key.toString()) << ": " << str(seen.value(key))
                                             << " and " << str(action->objectName());
            seen.insert(key, action->objectName());
        }
    }
    for (QShortcut* shortcut : mainWindow()->findChildren<QShortcut*>()) {
        auto* owner = qobject_cast<QWidget*>(shortcut->parent());
        if (!owner || owner->window() != mainWindow()) continue;
        for (const QKeySequence& key : shortcut->keys()) {
            EXPECT_FALSE(seen.contains(key)) << str(key.toString()) << " taken twice";
        }
    }
    // Every action of the window is in the menu bar.
    const QList<QAction*> inMenus = menuActions();
    for (QAction* action : actions) {
        if (action->isSeparator() || action->menu() || action->parent() != mainWindow()) continue;
        EXPECT_TRUE(inMenus.contains(action)) << str(action->objectName());
    }
}

// The calendar's context menu keeps its items, and each is the menu bar's own
// action object.
TEST_F(MenuBarTest, TheContextMenuRepeatsTheSameActions) {
    auto* menu = mainWindow()->findChild<QMenu*>("selCalMenu");
    ASSERT_NE(menu, nullptr);
    QStringList names;
    const QList<QAction*> inMenus = menuActions();
    for (QAction* action : menu->actions()) {
        names.append(action->isSeparator() ? QString("-") : action->objectName());
        if (!action->isSeparator()) {
            EXPECT_TRUE(inMenus.contains(action)) << str(names.last());
        }
    }
    EXPECT_EQ(names, QStringList({"actFindPlace", "-", "actExportMonth", "actExportYear",
                                  "actYearChart", "actDay", "-", "actPreciseTimes"}));
}

// Each item does what it names, seen where the program shows it.
TEST_F(MenuBarTest, EachItemDoesWhatItNames) {
    QStringList asked;
    mainWindow()->calendarMenu()->setSavePathChooser(
        [&asked](QWidget*, const QString& suggested, QString*) {
            asked.append(QFileInfo(suggested).fileName());
            return QString();
        });
    pickDay(QDate(2025, 3, 31));
    const QString city = state().CurCity;
    int aboutOpened = 0;
    app().setAboutOpener([&aboutOpened](QWidget*) -> QWidget* {
        ++aboutOpened;
        return nullptr;
    });

    const struct {
        const char* name;
        std::function<void()> check;
    } cases[] = {
        {"actExportMonth",
         [&] {
             EXPECT_EQ(asked.takeLast(), suggestedExportName(city, ExportSpan::Month, 2025, 3));
         }},
        {"actExportYear",
         [&] {
             EXPECT_EQ(asked.takeLast(), suggestedExportName(city, ExportSpan::Year, 2025, 3));
         }},
        {"actChangeLocation", [&] { EXPECT_TRUE(form()->isVisible()); }},
        {"actFindPlace",
         [&] {
             auto* search = form()->findChild<PlaceSearchWindow*>("PlaceSearch");
             ASSERT_NE(search, nullptr);
             EXPECT_TRUE(search->isVisible());
             search->hide();
         }},
        {"actReminders",
         [&] {
             RemindersDialog* reminders = mainWindow()->calendarMenu()->remindersDialog();
             ASSERT_NE(reminders, nullptr);
             EXPECT_TRUE(reminders->isVisible());
             reminders->hide();
         }},
        {"actToday", [&] { EXPECT_EQ(state().SelDate, today); }},
        {"actPreviousMonth", [&] { EXPECT_EQ(state().SelDate, QDate(2024, 12, 15)); }},
        {"actNextMonth", [&] { EXPECT_EQ(state().SelDate, QDate(2025, 1, 15)); }},
        {"actYearChart",
         [&] {
             YearChartWindow* chart = mainWindow()->calendarMenu()->yearChartWindow();
             ASSERT_NE(chart, nullptr);
             EXPECT_TRUE(chart->isVisible());
             chart->setSavePathChooser([&asked](QWidget*, const QString& suggested, QString*) {
                 asked.append("picture " + QFileInfo(suggested).fileName());
                 return QString();
             });
         }},
        {"actDay",
         [&] {
             DayWindow* day = mainWindow()->calendarMenu()->dayWindow();
             ASSERT_NE(day, nullptr);
             EXPECT_TRUE(day->isVisible());
             day->hide();
         }},
        {"actFindDates",
         [&] {
             auto* find = mainWindow()->findChild<FindDatesWindow*>("frmFindDates");
             ASSERT_NE(find, nullptr);
             EXPECT_TRUE(find->isVisible());
             find->hide();
         }},
        {"actSaveChartPicture",
         [&] { EXPECT_TRUE(asked.takeLast().startsWith("picture ")) << str(asked.join(",")); }},
        {"actPreciseTimes", [&] { EXPECT_TRUE(state().PreciseTimes); }},
        {"actPhaseSymbols",
         [&] {
             EXPECT_FALSE(state().PhaseSymbols);
             // 2025-01-13 is a full moon by New York's clock.
             EXPECT_FALSE(mainWindow()->phaseCalendar()->phaseOn(QDate(2025, 1, 13)).has_value());
         }},
        {"actManual",
         [&] {
             ASSERT_FALSE(manuals.isEmpty());
             EXPECT_EQ(manuals.takeLast(),
                       QUrl::fromLocalFile(QDir(folder()).filePath("Crepusk.hlp")));
         }},
        {"actAbout", [&] { EXPECT_EQ(aboutOpened, 1); }},
    };
    writeFile("Crepusk.hlp", "help");
    ASSERT_TRUE(mainWindow()->phaseCalendar()->phaseOn(QDate(2025, 1, 13)).has_value());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* action = act(c.name);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        c.check();
    }
    EXPECT_TRUE(asked.isEmpty()) << str(asked.join(","));
    EXPECT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
}

// The keys reach the commands from the window, as a user presses them; the
// calendar's own Page Up moves one month, not two.
TEST_F(MenuBarTest, KeysReachTheCommands) {
    if (QGuiApplication::platformName() == "wayland") {
        GTEST_SKIP() << "a Wayland client cannot activate its own window to type into";
    }
    mainWindow()->show();
    if (!QTest::qWaitForWindowActive(mainWindow())) {
        GTEST_SKIP() << "nothing activates the window here (an X server without a window manager)";
    }
    pickDay(QDate(2025, 3, 31));
    mainWindow()->selCal()->setFocus();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_PageUp);
    EXPECT_EQ(state().SelDate, QDate(2025, 2, 28));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(state().SelDate, QDate(2025, 3, 28));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(state().SelDate, today);

    // Alt+V opens the View menu; T then picks Today in it.
    pickDay(QDate(2025, 6, 1));
    QTest::keyClick(mainWindow(), Qt::Key_V, Qt::AltModifier);
    auto* view = mainWindow()->findChild<QMenu*>("menuView");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000));
    QTest::keyClick(view, Qt::Key_T);
    EXPECT_EQ(state().SelDate, today);
    EXPECT_FALSE(view->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(form()->isVisible());
}

// Commands that need a place are there but disabled, the status tip saying
// why, until a place is applied.
class MenuBarWithoutPlace : public AppFixture {};

TEST_F(MenuBarWithoutPlace, CommandsThatNeedAPlaceAreDisabledWithTheReason) {
    start();  // no city file: no place
    ASSERT_FALSE(messages.isEmpty());
    for (const char* name : {"actExportMonth", "actExportYear", "actSaveChartPicture",
                             "actYearChart", "actDay", "actFindDates"}) {
        SCOPED_TRACE(name);
        auto* action = mainWindow()->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled());
        EXPECT_TRUE(action->statusTip().contains("Needs a place"));
    }
    writeFile("city.txt", defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST N ")));
    start();
    auto* action = mainWindow()->findChild<QAction*>("actExportMonth");
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    EXPECT_FALSE(action->statusTip().contains("Needs a place"));
}

// The client area under the menu bar is the window's old size, every control
// in its old place; the window grows by the menu bar's height.
TEST_F(MenuBarTest, TheClientAreaAndItsControlsKeepTheirPlaceAndSize) {
    mainWindow()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow()));
    QWidget* client = mainWindow()->clientArea();
    EXPECT_EQ(client->size(), QSize(twipsToPixels(4590), twipsToPixels(4305)));
    EXPECT_EQ(client->geometry().top(), menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(mainWindow()->height(), client->height() + menuBar()->height());
    const struct {
        const char* name;
        QRect rect;
    } controls[] = {
        {"selCal", twipsRect(0, 0, 4575, 3255)},
        {"txtCrepusk", twipsRect(1200, 3240, 1695, 525)},
        {"cmdLocation", twipsRect(3240, 3240, 1215, 495)},
        {"txtLocation", twipsRect(120, 3840, 4335, 375)},
        {"cmdAbout", twipsRect(120, 3240, 495, 495)},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = mainWindow()->findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()), c.rect);
    }
}

// Quit ends the event loop whatever is open: the location dialog, whose
// close only hides it, and the year chart.
TEST_F(MenuBarTest, QuitEndsTheProgramWhateverIsOpen) {
    mainWindow()->show();
    act("actChangeLocation")->trigger();
    act("actYearChart")->trigger();
    ASSERT_TRUE(form()->isVisible());
    QTimer::singleShot(0, act("actQuit"), &QAction::trigger);
    // A loop that Quit did not end ends here, with another status.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// What a second start asks over the session bus: the window shown and raised,
// and the desktop entry's actions run in it.
TEST_F(MenuBarTest, ADesktopActivationRaisesTheWindowAndRunsTheAction) {
    SingleInstance instance;
    instance.setHandler(
        [this](const QString& action) { mainWindow()->activateFromDesktop(action); });
    ASSERT_FALSE(mainWindow()->isVisible());
    instance.activate(QString());
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_FALSE(form()->isVisible());
    EXPECT_EQ(mainWindow()->calendarMenu()->yearChartWindow(), nullptr);

    instance.activate("year-chart");
    ASSERT_NE(mainWindow()->calendarMenu()->yearChartWindow(), nullptr);
    EXPECT_TRUE(mainWindow()->calendarMenu()->yearChartWindow()->isVisible());

    instance.activate("find-place");
    auto* search = form()->findChild<PlaceSearchWindow*>("PlaceSearch");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(SingleInstance::objectPath(), "/org/example/crepusk");
}

// Help > Manual: the help file where it exists, else the installed manual
// page, else the README, else a message; never nothing.
TEST_F(MenuBarTest, TheManualIsFoundWhereverItIs) {
    QDir(folder()).mkpath("bin");
    QDir(folder()).mkpath("share/man/man1");
    QDir(folder()).mkpath("share/doc/crepusk");
    app().setHelpFolder(QDir(folder()).filePath("bin"));
    bool desktopOpensManualPages = true;
    app().setHelpOpener([&](const QUrl& manual) {
        if (manual.scheme() == "man" && !desktopOpensManualPages) return false;
        manuals.append(manual);
        return true;
    });
    const QString readme = QDir(folder()).filePath("share/doc/crepusk/README.md");
    const QString topReadme = QDir(folder()).filePath("README.md");
    const struct {
        const char* write;
        bool manualPages;
        QUrl opened;
    } cases[] = {
        {nullptr, true, QUrl()},
        {"README.md", true, QUrl::fromLocalFile(topReadme)},
        {"share/doc/crepusk/README.md", true, QUrl::fromLocalFile(readme)},
        {"share/man/man1/crepusk.1.gz", false, QUrl::fromLocalFile(readme)},
        {nullptr, true, QUrl("man:crepusk(1)")},
        {"bin/Crepusk.hlp", true, QUrl::fromLocalFile(QDir(folder()).filePath("bin/Crepusk.hlp"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write ? c.write : "-");
        if (c.write) writeFile(c.write, "x");
        desktopOpensManualPages = c.manualPages;
        messages.clear();
        act("actManual")->trigger();
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(manuals.isEmpty());
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages.front().contains("man crepusk"));
        } else {
            ASSERT_EQ(manuals.size(), 1);
            EXPECT_EQ(manuals.takeFirst(), c.opened);
            EXPECT_TRUE(messages.isEmpty());
        }
    }
}

}  // namespace
}  // namespace crepusk::testing
