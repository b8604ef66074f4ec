// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The day cells of a month calendar. QCalendarWidget draws its days in an
// inner table view (object name "qt_calendar_calendarview"); these functions
// find that view and tell which day a point of its viewport shows, the
// leading and trailing days of the neighbouring months included.

#include <QDate>
#include <QPoint>

class QCalendarWidget;
class QTableView;

namespace crepusk {

// The calendar's inner day table, or nullptr when the calendar has none.
QTableView* calendarDayView(const QCalendarWidget& calendar);

// The day shown at pos (viewport coordinates of calendarDayView). An invalid
// date for the day-name header, the week-number column and points outside the
// cells.
QDate calendarDateAt(const QCalendarWidget& calendar, const QPoint& pos);

}  // namespace crepusk
