// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tooltips for the days of a month calendar: when the mouse rests on a day
// cell, the text that a source gives for that day is shown. An empty text
// shows nothing.

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>

class QCalendarWidget;

namespace crepusk {

class CalendarDayTips final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalendarDayTips)
public:
    using TextSource = std::function<QString(const QDate& day)>;

    // Watches the calendar's day table; the object lives as a child of the
    // calendar.
    CalendarDayTips(QCalendarWidget& calendar, TextSource source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCalendarWidget& m_calendar;
    TextSource m_source;
};

}  // namespace crepusk
