// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCalendarWidget>
#include <QMenu>
#include <QMenuBar>

#include "app/calendar_menu.h"
#include "app/catalogue.h"
#include "app/crepusk.h"
#include "app/find_dates_window.h"
#include "app/main_window.h"

namespace crepusk {

namespace {

// The property that keeps a command's own status tip while it is disabled.
constexpr char kTipProperty[] = "crepuskTip";

}  // namespace

// Every action is made first, then the menu follows timesShown and the View menu's opening, and
// showState runs once so the ticks and enabled commands match the state from the start.
MainMenu::MainMenu(Crepusk& app, MainWindow& window, CalendarMenu& cal)
    : QObject(&window), m_app(app), m_window(window) {
    setObjectName("mainMenu");
    window.menuBar()->setObjectName("menuBar");

    QMenu* file = menu("menuFile", tr("&File"));
    // Wrapped in needsPlace, these exports are disabled by showState while there is no current
    // place.
    needsPlace(item(file, "actExportMonth", tr("Export &Month..."), {},
                    tr("Saves the shown month's times as CSV or iCalendar"),
                    [&cal] { cal.exportMonth(); }));
    needsPlace(item(file, "actExportYear", tr("Export &Year..."), {},
                    tr("Saves the shown year's times as CSV or iCalendar"),
                    [&cal] { cal.exportYear(); }));
    needsPlace(item(file, "actSaveChartPicture", tr("Save Year &Chart Picture..."), {},
                    tr("Saves the shown year's daylight chart as PNG or SVG"),
                    [&cal] { cal.saveYearChartPicture(); }));
    file->addSeparator();
    item(file, "actQuit", tr("&Quit"), QKeySequence(tr("Ctrl+Q")), tr("Ends the program"),
         [&app] { app.quit(); });

    QMenu* place = menu("menuPlace", tr("&Place"));
    item(place, "actChangeLocation", tr("&Change Location..."), QKeySequence(tr("Ctrl+L")),
         tr("Shows the place: city list, coordinates, zone"), [&window] { window.showLocation(); });
    item(place, "actFindPlace", tr("&Find a Place..."), QKeySequence(tr("Ctrl+F")),
         tr("Searches the places of the world by name"), [&cal] { cal.findPlace(); });
    needsPlace(item(place, "actSaveForDefault", tr("&Save for Default"), {},
                    tr("Makes the current place the one the program starts with"),
                    [&app] { cmdSaveClick(app); }));
    place->addSeparator();
    item(place, "actReminders", tr("&Reminders..."), {},
         tr("A desktop notification before an event of the sun, every day"),
         [&cal] { cal.openReminders(); });

    QMenu* view = menu("menuView", tr("&View"));
    item(view, "actToday", tr("&Today"), QKeySequence(tr("Ctrl+T")), tr("Picks today"),
         [&window, &app] { window.pickDay(app.today()); });
    item(view, "actPreviousMonth", tr("&Previous Month"), QKeySequence(Qt::Key_PageUp),
         tr("Picks the same day a month earlier"), [&window] { window.pickMonthsAway(-1); });
    item(view, "actNextMonth", tr("&Next Month"), QKeySequence(Qt::Key_PageDown),
         tr("Picks the same day a month later"), [&window] { window.pickMonthsAway(1); });
    view->addSeparator();
    needsPlace(item(view, "actYearChart", tr("&Year Chart..."), {},
                    tr("Shows the shown year's daylight chart"), [&cal] { cal.openYearChart(); }));
    needsPlace(item(view, "actDay", tr("&Day..."), QKeySequence(tr("Ctrl+D")),
                    tr("Shows the picked day's altitudes and the sun's path in the sky"),
                    [&cal] { cal.openDay(); }));
    needsPlace(item(view, "actFindDates", tr("&Find Dates..."), {},
                    tr("Lists the days the sun or the moon rises or sets in a chosen direction"),
                    [&app, &window] { openFindDates(app, window); }));
    view->addSeparator();
    choice(view, "actPreciseTimes", tr("P&recise Times"), {},
           tr("Times by the precise method instead of the almanac"),
           [&app](bool on) { app.setPreciseTimes(on); });
    choice(view, "actPhaseSymbols", tr("&Moon Phases in the Calendar"), {},
           tr("Marks the days of new moon, first quarter, full moon and last quarter"),
           [&app](bool on) { app.setPhaseSymbols(on); });
    QMenu* clock = view->addMenu(tr("C&lock"));
    clock->setObjectName("menuClock");
    clock->setToolTipsVisible(true);
    clock->menuAction()->setStatusTip(tr("How the window writes every time"));
    // A QActionGroup is exclusive by default, so ticking one clock unticks the other two.
    auto* clocks = new QActionGroup(this);
    clocks->setObjectName("clockGroup");
    clockChoice(clock, clocks, "actClockClassic", tr("&Classic (6:28p)"), ClockStyle::Classic);
    //: %1 is six twenty-eight in the evening in the desktop's format: "18:28", "6:28 PM".
    clockChoice(clock, clocks, "actClockLocale",
                tr("The &Desktop's (%1)").arg(clockText(18 * 60 + 28, ClockStyle::Locale)),
                ClockStyle::Locale);
    clockChoice(clock, clocks, "actClock24", tr("&24-hour (18:28)"), ClockStyle::TwentyFour);

    QMenu* help = menu("menuHelp", tr("&Help"));
    // F1 opens the manual from the location dialog too.
    item(help, "actManual", tr("&Manual"), QKeySequence(tr("F1")), tr("Opens the manual"), [&app] {
        app.openHelp();
    })->setShortcutContext(Qt::ApplicationShortcut);
    item(help, "actAbout", tr("&About Crepusk"), {}, tr("Version, maker and this computer"),
         [&app] { app.openAbout(); });

    // timesShown keeps the ticks and enabled states current after each change; aboutToShow
    // refreshes them again just before View opens.
    connect(&app, &Crepusk::timesShown, this, &MainMenu::showState);
    connect(view, &QMenu::aboutToShow, this, &MainMenu::showState);
    showState();
}

QMenu* MainMenu::menu(const char* objectName, const QString& title) {
    QMenu* menu = m_window.menuBar()->addMenu(title);
    menu->setObjectName(objectName);
    // The reason a command is disabled shows where the pointer rests.
    menu->setToolTipsVisible(true);
    return menu;
}

// Every action is parented to the main window, which is what lets action() find it among the
// window's direct children.
QAction* MainMenu::make(QMenu* menu, const char* objectName, const QString& text,
                        const QKeySequence& keys, const QString& tip) {
    auto* action = new QAction(text, &m_window);
    action->setObjectName(objectName);
    action->setShortcut(keys);
    action->setStatusTip(tip);
    // The tip is also kept in a property because showState replaces the status tip with the reason
    // while the command is disabled, and takes it back from here when a place returns.
    action->setProperty(kTipProperty, tip);
    // Shortcuts work while the menu bar is hidden or the calendar has the focus.
    m_window.addAction(action);
    menu->addAction(action);
    return action;
}

QAction* MainMenu::item(QMenu* menu, const char* objectName, const QString& text,
                        const QKeySequence& keys, const QString& tip, std::function<void()> run) {
    QAction* action = make(menu, objectName, text, keys, tip);
    // run is moved into the lambda, and the connection's context is this, so it ends when the menu
    // object goes.
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

QAction* MainMenu::choice(QMenu* menu, const char* objectName, const QString& text,
                          const QKeySequence& keys, const QString& tip,
                          std::function<void(bool)> run) {
    QAction* action = make(menu, objectName, text, keys, tip);
    action->setCheckable(true);
    // triggered carries the checked state after the user's toggle, which run receives as on.
    connect(action, &QAction::triggered, this, [run = std::move(run)](bool on) { run(on); });
    return action;
}

QAction* MainMenu::clockChoice(QMenu* menu, QActionGroup* group, const char* objectName,
                               const QString& text, ClockStyle style) {
    QAction* action = make(menu, objectName, text, {}, tr("How the window writes every time"));
    action->setCheckable(true);
    // The style is stored as an int so showState can tick the action whose data equals
    // state.Clock.
    action->setData(static_cast<int>(style));
    group->addAction(action);
    // The click only asks the program for the style; the ticks are set again by showState from the
    // resulting state.
    connect(action, &QAction::triggered, this, [this, style] { m_app.setClockStyle(style); });
    return action;
}

QAction* MainMenu::needsPlace(QAction* action) {
    // The list holds every place-dependent command in the order made; showState walks it on each
    // call.
    m_needPlace.append(action);
    return action;
}

QAction* MainMenu::action(const char* objectName) const {
    // Only the window's direct children are searched, and nullptr comes back for an unknown name,
    // which each caller in showState checks.
    return m_window.findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

void MainMenu::showState() {
    const AppState& state = m_app.state();
    if (QAction* precise = action("actPreciseTimes")) precise->setChecked(state.PreciseTimes);
    if (QAction* phases = action("actPhaseSymbols")) phases->setChecked(state.PhaseSymbols);
    for (const char* name : {"actClockClassic", "actClockLocale", "actClock24"}) {
        if (QAction* clock = action(name)) {
            // With state.Clock at TwentyFour, only actClock24, whose data holds that value, is
            // ticked; the other two are cleared.
            clock->setChecked(clock->data().toInt() == static_cast<int>(state.Clock));
        }
    }
    // A place counts as present exactly when CurCity has text.
    const bool havePlace = !state.CurCity.isEmpty();
    for (QAction* action : m_needPlace) {
        action->setEnabled(havePlace);
        const QString tip = action->property(kTipProperty).toString();
        const QString why = tr("Needs a place: choose one with Place > Change Location first");
        action->setStatusTip(havePlace ? tip : why);
        // Enabled, the tooltip is the menu text without its mnemonic sign, so "Export &Month..."
        // shows as "Export Month..."; disabled, it is the reason, visible because each menu shows
        // tooltips.
        action->setToolTip(havePlace ? action->text().remove('&') : why);
    }
}

}  // namespace crepusk
