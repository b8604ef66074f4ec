// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendar_menu.h"
#include "app/save_dialog.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTableView>

#include "app/crepusk.h"
#include "app/current_place.h"
#include "app/day_window.h"
#include "app/reminders_dialog.h"
#include "app/year_chart_window.h"
#include "platform/export_file.h"
#include "ui/calendar_cells.h"
#include "ui/location_form.h"

namespace crepusk {

namespace {

// The default chooser given to m_chooser: a save dialog offering CSV first, then iCalendar, in the
// order of the filters' declaration.
QString askSavePath(QWidget* parent, const QString& suggestedPath, QString* chosenFilter) {
    return askSaveFile(parent, CalendarMenu::tr("Export"), suggestedPath, {kCsvFilter, kIcsFilter},
                       chosenFilter);
}

}  // namespace

CalendarMenu::CalendarMenu(Crepusk& app, QCalendarWidget& calendar)
    : QObject(&calendar), m_app(app), m_calendar(calendar), m_chooser(askSavePath) {
    setObjectName("selCalExport");
    // The menu is parented to the calendar rather than to this object; both go when the calendar
    // does.
    m_menu = new QMenu(&calendar);
    m_menu->setObjectName("selCalMenu");
    // The day table reports the menu's position in its viewport's coordinates.
    if (QTableView* view = calendarDayView(calendar)) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                &CalendarMenu::onSelCalContextMenu);
    }
    // The first suggestion starts in the documents folder, or in the home folder when that
    // location is empty or absent. After that, each export's own folder is used.
    m_lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (m_lastFolder.isEmpty() || !QDir(m_lastFolder).exists()) m_lastFolder = QDir::homePath();
}

void CalendarMenu::onSelCalContextMenu(const QPoint& pos) {
    QTableView* view = calendarDayView(m_calendar);
    if (!view) return;
    // The popup needs global coordinates, so pos is mapped through the same viewport that reported
    // it.
    m_menu->popup(view->viewport()->mapToGlobal(pos));
}

void CalendarMenu::repeat(QWidget& window) {
    // nullptr is a separator.
    for (const char* name :
         {"actFindPlace", static_cast<const char*>(nullptr), "actExportMonth", "actExportYear",
          "actYearChart", "actDay", static_cast<const char*>(nullptr), "actPreciseTimes"}) {
        if (!name) {
            m_menu->addSeparator();
        } else if (auto* action = window.findChild<QAction*>(name, Qt::FindDirectChildrenOnly)) {
            m_menu->addAction(action);
        }
    }
}

void CalendarMenu::findPlace() {
    LocationForm* form = m_app.ensureLocationForm();
    form->show();
    form->raise();
    form->activateWindow();
    // The signal is emitted after the dialog is shown and raised, so the search opens over a
    // visible dialog.
    emit form->findPlaceRequested();
}

void CalendarMenu::exportMonth() {
    exportShown(ExportSpan::Month);
}

void CalendarMenu::exportYear() {
    exportShown(ExportSpan::Year);
}

YearChartWindow* CalendarMenu::yearChartWindow() const {
    return m_yearChartWindow;
}

void CalendarMenu::openYearChart() {
    // m_yearChartWindow is a QPointer and becomes null once the window is deleted, so a deleted
    // window is built anew here. The same holds for the Day and reminders windows.
    if (!m_yearChartWindow) {
        m_yearChartWindow = new YearChartWindow(m_app, m_calendar, m_calendar.window());
    }
    m_yearChartWindow->show();
    m_yearChartWindow->raise();
    m_yearChartWindow->activateWindow();
}

DayWindow* CalendarMenu::dayWindow() const {
    return m_dayWindow;
}

void CalendarMenu::openDay() {
    if (!m_dayWindow) m_dayWindow = new DayWindow(m_app, m_calendar, m_calendar.window());
    m_dayWindow->show();
    m_dayWindow->raise();
    m_dayWindow->activateWindow();
}

RemindersDialog* CalendarMenu::remindersDialog() const {
    return m_remindersDialog;
}

void CalendarMenu::openReminders() {
    if (!m_remindersDialog) {
        // A new reminder keeps the place as the location dialog has it now.
        const auto currentReminderPlace = [this] {
            const AppState& state = m_app.state();
            const TablePlace place = tablePlace(*m_app.ensureLocationForm(), state.CurCity,
                                                state.ZoneRule.get(), state.PreciseTimes);
            StoredReminder reminder;
            reminder.placeName = QString::fromStdString(place.name);
            reminder.latitude = QString::fromStdString(place.latitude);
            reminder.longitude = QString::fromStdString(place.longitude);
            reminder.zoneEntry = QString::fromStdString(place.zoneEntry);
            reminder.dst = place.dst;
            // zoneId is set only when a zone rule is current. With the United States rule it keeps
            // the default of StoredReminder.
            if (state.ZoneRule) reminder.zoneId = QString::fromStdString(state.ZoneRule->name());
            reminder.precise = state.PreciseTimes;
            return reminder;
        };
        m_remindersDialog =
            new RemindersDialog(reminderFilePath(), currentReminderPlace, m_calendar.window());
    }
    // The dialog reloads from the reminder file on every opening, including the first.
    m_remindersDialog->reload();
    m_remindersDialog->show();
    m_remindersDialog->raise();
    m_remindersDialog->activateWindow();
}

void CalendarMenu::saveYearChartPicture() {
    // openYearChart guarantees that m_yearChartWindow is non-null before savePicture is called.
    openYearChart();
    m_yearChartWindow->savePicture();
}

void CalendarMenu::exportShown(ExportSpan span) {
    // The month and year shown in the calendar are used, not the selected date.
    const int year = m_calendar.yearShown();
    const int month = m_calendar.monthShown();
    const QString name = m_app.state().CurCity;
    const QString suggested =
        QDir(m_lastFolder).filePath(suggestedExportName(name, span, year, month));

    // CSV is preset, so a chooser that never sets the filter yields CSV unless the path says
    // ".ics".
    QString filter = kCsvFilter;
    // Without a chooser the path is empty and nothing is written.
    const QString chosen =
        m_chooser ? m_chooser(m_calendar.window(), suggested, &filter) : QString();
    if (chosen.isEmpty()) return;
    const ExportTarget target = exportTargetFor(chosen, filter);
    // The folder of the final path, after any added extension, becomes the start of the next
    // suggestion, even when the write then fails.
    m_lastFolder = QFileInfo(target.path).absolutePath();

    // The place is read from the location dialog's fields at the moment of export, under the name
    // taken above.
    const TablePlace place = tablePlace(*m_app.ensureLocationForm(), name,
                                        m_app.state().ZoneRule.get(), m_app.state().PreciseTimes);
    std::vector<std::string> leftOut;
    const std::string bytes =
        exportBytes(place, exportDays(span, year, month), target.format, &leftOut);
    const QString error = writeExportFile(target.path, bytes);
    // A failed write reports only its error. The left-out events are reported only after a
    // successful write.
    if (!error.isEmpty()) {
        m_app.notify(error);
    } else if (!leftOut.empty()) {
        //: %1 is the file written, %n the number of events left out, %2 the first
        //: of them (with ", ..." when there are more).
        m_app.notify(tr("\"%1\" is written without %n event(s) whose UTC date lies outside "
                        "0001-01-01..9999-12-31, which an iCalendar file cannot hold: %2.",
                        nullptr, static_cast<int>(leftOut.size()))
                         .arg(QDir::toNativeSeparators(target.path),
                              QString::fromStdString(leftOut.front()) +
                                  (leftOut.size() > 1 ? QStringLiteral(", ...") : QString())));
    }
}

}  // namespace crepusk
