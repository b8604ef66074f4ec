// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calendar's context menu and the commands it shares with the menu bar.
// The menu repeats actions of the menu bar (main_menu.h), the same QAction
// objects, whose handlers are here:
// "Find a Place..." opens the location dialog
// with its search by name; "Export Month..." and "Export Year..." save the
// shown month or year of the calendar for the current place, as CSV or
// iCalendar chosen in a save dialog; "Precise Times" (checkable) switches the
// window's times to the precise method and back. A failed write shows a message with the
// system's reason and leaves any old file whole. "Year Chart..." opens the
// shown year's daylight chart (year_chart_window.h), made at its first use.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>

#include "app/calendar_export.h"

class QAction;
class QCalendarWidget;
class QMenu;
class QWidget;

namespace crepusk {

class Crepusk;
class DayWindow;
class RemindersDialog;
class YearChartWindow;

class CalendarMenu final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalendarMenu)
public:
    // Asks where to save: returns the chosen path, empty when cancelled, and
    // sets *chosenFilter to the chosen filter. The default is a save dialog;
    // tests put a function here so that nothing blocks.
    using SavePathChooser = std::function<QString(QWidget* parent, const QString& suggestedPath,
                                                  QString* chosenFilter)>;

    // The menu belongs to the calendar's day table; the object lives as a child
    // of the calendar.
    CalendarMenu(Crepusk& app, QCalendarWidget& calendar);

    void setSavePathChooser(SavePathChooser chooser) { m_chooser = std::move(chooser); }
    QMenu* menu() const { return m_menu; }
    // The year chart's window once "Year Chart..." has made it, else nullptr.
    YearChartWindow* yearChartWindow() const;
    // The Day window once "Day..." has made it, else nullptr.
    DayWindow* dayWindow() const;
    // The reminders dialog once "Reminders..." has made it, else nullptr.
    RemindersDialog* remindersDialog() const;

    // Fills the context menu with the window's actions of these names (the
    // menu bar's); call once they exist.
    void repeat(QWidget& window);

    // The commands.
    void exportMonth();
    void exportYear();
    // Shows the location dialog and its "Find a Place" window, as Ctrl+F there does.
    void findPlace();
    void openYearChart();
    // Opens the year chart and asks where to save its picture, at the size shown.
    void saveYearChartPicture();
    // The selected day's pictures (day_window.h), made at first use.
    void openDay();
    // The reminders of crepusk-reminders (reminders_dialog.h), whose Add
    // takes the current place.
    void openReminders();

private:
    void onSelCalContextMenu(const QPoint& pos);
    void exportShown(ExportSpan span);

    Crepusk& m_app;
    QCalendarWidget& m_calendar;
    QMenu* m_menu;
    QPointer<YearChartWindow> m_yearChartWindow;
    QPointer<DayWindow> m_dayWindow;
    QPointer<RemindersDialog> m_remindersDialog;
    SavePathChooser m_chooser;
    QString m_lastFolder;
};

}  // namespace crepusk
