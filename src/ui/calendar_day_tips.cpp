// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar_day_tips.h"

#include <QCalendarWidget>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

#include "ui/calendar_cells.h"

namespace crepusk {

// As a child of the calendar, this object is destroyed with it. The filter watches the day table's
// viewport, because the view's ToolTip events arrive there. A calendar without a day table gets no
// filter and shows no tips.
CalendarDayTips::CalendarDayTips(QCalendarWidget& calendar, TextSource source)
    : QObject(&calendar), m_calendar(calendar), m_source(std::move(source)) {
    setObjectName("selCalDayTips");
    if (QTableView* view = calendarDayView(calendar)) view->viewport()->installEventFilter(this);
}

// Only ToolTip events on the day table's viewport are handled; everything else passes on. Those
// are always consumed. When there is no text, any shown tip is hidden and the event is ignored.
bool CalendarDayTips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
    QTableView* view = calendarDayView(m_calendar);
    if (!view || watched != view->viewport()) return QObject::eventFilter(watched, event);

    const auto* help = static_cast<QHelpEvent*>(event);
    const QDate day = calendarDateAt(m_calendar, help->pos());
    const QString text = day.isValid() && m_source ? m_source(day) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tip stays while the mouse is on the same cell.
    const QRect cell = view->visualRect(view->indexAt(help->pos()));
    QToolTip::showText(help->globalPos(), text, view->viewport(), cell);
    return true;
}

}  // namespace crepusk
