// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// MainWindow: the window frmCal. The menu bar (main_menu.h) holds every
// command; below it the client area holds the controls at the places and
// sizes they always had. A month calendar selCal picks SelDate; below
// it txtCrepusk shows the sunset and txtLocation the current city; Change
// Location shows the location dialog and the picture button opens the About box.
// Resting the mouse on a day of the calendar shows that day's times as a
// tooltip; the calendar's context menu exports the shown month or year. The
// days of the moon's principal phases carry a phase symbol, by the current
// place's clock.

#include <QMainWindow>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

namespace crepusk {

class Crepusk;
class CalendarMenu;
class PhaseCalendar;
class MainMenu;

class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    explicit MainWindow(Crepusk& app);

    QCalendarWidget* selCal() const;
    PhaseCalendar* phaseCalendar() const { return m_selCal; }
    QLineEdit* txtCrepusk() const { return m_txtCrepusk; }
    QLineEdit* txtLocation() const { return m_txtLocation; }
    CalendarMenu* calendarMenu() const { return m_calendarMenu; }
    MainMenu* mainMenu() const { return m_mainMenu; }
    // The area below the menu bar that holds the controls.
    QWidget* clientArea() const { return centralWidget(); }
    // Picks day in the calendar as a click on it does: the day handler runs,
    // also when the day is already the selected one.
    void pickDay(const QDate& day);
    // Picks the same day months away (the month's last day when it is
    // shorter), as Page Up and Page Down in the calendar do.
    void pickMonthsAway(int months);
    // Change Location: shows the location dialog.
    void showLocation();
    // Raises the window, as a second start of the program asks; action, when
    // given, is a desktop entry action ("find-place", "year-chart") to run.
    void activateFromDesktop(const QString& action);
    // The View menu's choices as the program holds them: ticks and the
    // calendar's phase symbols.
    void showViewChoices();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The day pick: SelDate, the rule's daylight-saving box, recomputation.
    void onSelCalSelectionChanged();
    void onSelCalClicked();
    QString onSelCalDayToolTip(const QDate& day);
    void onCmdLocationClick();
    void onCmdAboutClick();

    Crepusk& m_app;
    PhaseCalendar* m_selCal;
    QLineEdit* m_txtCrepusk;
    QPushButton* m_cmdLocation;
    QLineEdit* m_txtLocation;
    QPushButton* m_cmdAbout;
    // The selection changed since the last press on the calendar's days.
    bool m_pickedSinceLastPress = false;
    CalendarMenu* m_calendarMenu;
    MainMenu* m_mainMenu;
};

}  // namespace crepusk
