// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar_cells.h"

#include <QCalendarWidget>
#include <QTableView>

namespace crepusk {

QTableView* calendarDayView(const QCalendarWidget& calendar) {
    return calendar.findChild<QTableView*>("qt_calendar_calendarview");
}

QDate calendarDateAt(const QCalendarWidget& calendar, const QPoint& pos) {
    const QTableView* view = calendarDayView(calendar);
    if (!view || !view->model()) return {};
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid()) return {};

    // The header row and the week-number column hold no days.
    const int firstRow =
        calendar.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstColumn =
        calendar.verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers ? 1 : 0;
    const int row = index.row() - firstRow;
    if (row < 0 || index.column() < firstColumn) return {};

    bool isNumber = false;
    const int day = view->model()->data(index, Qt::DisplayRole).toInt(&isNumber);
    if (!isNumber || day < 1 || day > 31) return {};

    // Six rows of weeks: a high day number in the first two rows belongs to
    // the month before, a low one in the last two rows to the month after.
    QDate month(calendar.yearShown(), calendar.monthShown(), 1);
    if (row <= 1 && day > 20) {
        month = month.addMonths(-1);
    } else if (row >= 4 && day < 15) {
        month = month.addMonths(1);
    }
    return QDate(month.year(), month.month(), day);
}

}  // namespace crepusk
