// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's menu bar: every command the window has, one QAction each
// (object name, text with its mnemonic, keys, handler), all made in
// MainMenu's constructor (main_menu.cpp), one line an item, in the order the
// menus show them. A new command is one more line there. The calendar's
// context menu repeats some of them as the same QAction objects
// (CalendarMenu::repeat). Commands that need a place are disabled while there
// is none, and their status tip says why.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/clock_text.h"

class QAction;
class QActionGroup;
class QMenu;

namespace crepusk {

class Crepusk;
class CalendarMenu;
class MainWindow;

class MainMenu final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainMenu)
public:
    MainMenu(Crepusk& app, MainWindow& window, CalendarMenu& calendarMenu);

    // The window's action called objectName ("actQuit"), else nullptr.
    QAction* action(const char* objectName) const;

    // The ticks follow the program's state; commands that need a place are
    // enabled when there is one.
    void showState();

private:
    QMenu* menu(const char* objectName, const QString& title);
    QAction* make(QMenu* menu, const char* objectName, const QString& text,
                  const QKeySequence& keys, const QString& tip);
    // A command: triggered, it runs run.
    QAction* item(QMenu* menu, const char* objectName, const QString& text,
                  const QKeySequence& keys, const QString& tip, std::function<void()> run);
    // A choice with a tick: toggled by the user, it runs run with the new state.
    QAction* choice(QMenu* menu, const char* objectName, const QString& text,
                    const QKeySequence& keys, const QString& tip, std::function<void(bool)> run);
    // One clock of View > Clock, in group; picked, it becomes the window's.
    QAction* clockChoice(QMenu* menu, QActionGroup* group, const char* objectName,
                         const QString& text, ClockStyle style);
    // Marks a command as one that needs a place.
    QAction* needsPlace(QAction* action);

    Crepusk& m_app;
    MainWindow& m_window;
    QList<QAction*> m_needPlace;
};

}  // namespace crepusk
