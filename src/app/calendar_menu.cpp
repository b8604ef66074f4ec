// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendar_menu.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTableView>

#include "app/crepusk.h"
#include "app/current_place.h"
#include "app/year_chart_window.h"
#include "platform/export_file.h"
#include "ui/calendar_cells.h"
#include "ui/location_form.h"

namespace crepusk {

namespace {

QString askSavePath(QWidget* parent, const QString& suggestedPath, QString* chosenFilter) {
    return QFileDialog::getSaveFileName(parent, "Export", suggestedPath,
                                        kCsvFilter + ";;" + kIcsFilter, chosenFilter);
}

}  // namespace

CalendarMenu::CalendarMenu(Crepusk& app, QCalendarWidget& calendar)
    : QObject(&calendar), m_app(app), m_calendar(calendar), m_chooser(askSavePath) {
    setObjectName("selCalExport");
    m_menu = new QMenu(&calendar);
    m_menu->setObjectName("selCalMenu");
    m_actFindPlace = m_menu->addAction("Find a Place...");
    m_actFindPlace->setObjectName("actFindPlace");
    m_menu->addSeparator();
    m_actExportMonth = m_menu->addAction("Export Month...");
    m_actExportMonth->setObjectName("actExportMonth");
    m_actExportYear = m_menu->addAction("Export Year...");
    m_actExportYear->setObjectName("actExportYear");
    connect(m_actFindPlace, &QAction::triggered, this, &CalendarMenu::onActFindPlaceTriggered);
    connect(m_actExportMonth, &QAction::triggered, this, &CalendarMenu::onActExportMonthTriggered);
    connect(m_actExportYear, &QAction::triggered, this, &CalendarMenu::onActExportYearTriggered);
    m_actYearChart = m_menu->addAction("Year Chart...");
    m_actYearChart->setObjectName("actYearChart");
    connect(m_actYearChart, &QAction::triggered, this, &CalendarMenu::onActYearChartTriggered);
    m_menu->addSeparator();
    m_actPreciseTimes = m_menu->addAction("Precise Times");
    m_actPreciseTimes->setObjectName("actPreciseTimes");
    m_actPreciseTimes->setCheckable(true);
    connect(m_actPreciseTimes, &QAction::triggered, this,
            &CalendarMenu::onActPreciseTimesTriggered);
    // The tick shows the program's state whenever the menu opens.
    connect(m_menu, &QMenu::aboutToShow, this,
            [this] { m_actPreciseTimes->setChecked(m_app.state().PreciseTimes); });

    // The day table reports the menu's position in its viewport's coordinates.
    if (QTableView* view = calendarDayView(calendar)) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                &CalendarMenu::onSelCalContextMenu);
    }
    m_lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (m_lastFolder.isEmpty() || !QDir(m_lastFolder).exists()) m_lastFolder = QDir::homePath();
}

void CalendarMenu::onSelCalContextMenu(const QPoint& pos) {
    QTableView* view = calendarDayView(m_calendar);
    if (!view) return;
    m_menu->popup(view->viewport()->mapToGlobal(pos));
}

void CalendarMenu::onActFindPlaceTriggered() {
    LocationForm* form = m_app.ensureLocationForm();
    form->show();
    form->raise();
    form->activateWindow();
    emit form->findPlaceRequested();
}

void CalendarMenu::onActExportMonthTriggered() {
    exportShown(ExportSpan::Month);
}

void CalendarMenu::onActExportYearTriggered() {
    exportShown(ExportSpan::Year);
}

YearChartWindow* CalendarMenu::yearChartWindow() const {
    return m_yearChartWindow;
}

void CalendarMenu::onActYearChartTriggered() {
    if (!m_yearChartWindow) {
        m_yearChartWindow = new YearChartWindow(m_app, m_calendar, m_calendar.window());
    }
    m_yearChartWindow->show();
    m_yearChartWindow->raise();
    m_yearChartWindow->activateWindow();
}

void CalendarMenu::onActPreciseTimesTriggered(bool checked) {
    m_app.setPreciseTimes(checked);
}

void CalendarMenu::exportShown(ExportSpan span) {
    const int year = m_calendar.yearShown();
    const int month = m_calendar.monthShown();
    const QString name = m_app.state().CurCity;
    const QString suggested =
        QDir(m_lastFolder).filePath(suggestedExportName(name, span, year, month));

    QString filter = kCsvFilter;
    const QString chosen =
        m_chooser ? m_chooser(m_calendar.window(), suggested, &filter) : QString();
    if (chosen.isEmpty()) return;
    const ExportTarget target = exportTargetFor(chosen, filter);
    m_lastFolder = QFileInfo(target.path).absolutePath();

    const TablePlace place = tablePlace(*m_app.ensureLocationForm(), name,
                                        m_app.state().ZoneRule.get(), m_app.state().PreciseTimes);
    std::vector<std::string> leftOut;
    const std::string bytes =
        exportBytes(place, exportDays(span, year, month), target.format, &leftOut);
    const QString error = writeExportFile(target.path, bytes);
    if (!error.isEmpty()) {
        m_app.notify(error);
    } else if (!leftOut.empty()) {
        m_app.notify(QString("\"%1\" is written without %2 event(s) whose UTC date lies outside "
                             "0001-01-01..9999-12-31, which an iCalendar file cannot hold: %3.")
                         .arg(QDir::toNativeSeparators(target.path),
                              QString::number(leftOut.size()),
                              QString::fromStdString(leftOut.front()) +
                                  (leftOut.size() > 1 ? ", ..." : "")));
    }
}

}  // namespace crepusk
