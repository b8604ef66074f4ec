// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/year_chart_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "chart/chart_layout.h"
#include "chart/year_chart_paint.h"

namespace crepusk {

// StrongFocus lets the keys reach the chart, mouse tracking delivers move events with no button
// held, and WA_OpaquePaintEvent tells Qt not to erase the background before paintEvent.
YearChartView::YearChartView(QWidget* parent) : QWidget(parent) {
    setObjectName("chartYear");
    setAccessibleName(tr("Year chart"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A current day past the new chart's rows falls back to -1 with no signal; one that is kept is
// signalled again, even unchanged, so listeners reread it from the new chart.
void YearChartView::setChart(YearChart chart) {
    m_chart = std::move(chart);
    if (m_current >= static_cast<int>(m_chart.rows.size())) m_current = -1;
    update();
    if (m_current >= 0) emit currentDayChanged(m_current);
}

void YearChartView::setCurrentDay(int index) {
    // Clamps to -1..last row: with 365 rows, 400 becomes 364; on an empty chart any index becomes
    // -1.
    index = index < 0 ? -1 : std::min(index, static_cast<int>(m_chart.rows.size()) - 1);
    if (index == m_current) return;
    m_current = index;
    update();
    emit currentDayChanged(m_current);
}

int YearChartView::dayAt(int x) const {
    return chartLayout(m_chart, size()).dayAt(x);
}

void YearChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintYearChart(painter, m_chart, size());
    if (m_current < 0) return;
    // The current day: a frame around its column, over the picture.
    const ChartLayout layout = chartLayout(m_chart, size());
    // The column runs from this day's left edge to the next day's; the rectangle below goes from
    // two pixels left of it to exactly the next day's edge, the pen being 2 wide.
    const int left = layout.dayLeft(m_current), right = layout.dayLeft(m_current + 1);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(left - 2, layout.plot.top(), right - left + 3, layout.plot.height()));
}

void YearChartView::mouseMoveEvent(QMouseEvent* event) {
    // A pointer off the days (dayAt gives -1) leaves the current day as it was.
    const int index = dayAt(event->position().toPoint().x());
    if (index >= 0) setCurrentDay(index);
}

void YearChartView::mousePressEvent(QMouseEvent* event) {
    // Only the left button picks; other buttons go to QWidget.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int index = dayAt(event->position().toPoint().x());
    if (index < 0) return;
    setCurrentDay(index);
    emit dayPicked(index);
}

void YearChartView::keyPressEvent(QKeyEvent* event) {
    const int last = static_cast<int>(m_chart.rows.size()) - 1;
    // With no rows there is nothing to move over, so every key goes to QWidget.
    if (last < 0) return QWidget::keyPressEvent(event);
    // With no current day, the keys start from today, else row 0: Left or Right then lands on that
    // day itself, while Up goes 7 back from it (today 100 gives 93).
    const int from = m_current < 0 ? m_chart.today.value_or(0) : m_current;
    switch (event->key()) {
        case Qt::Key_Left:
            setCurrentDay(m_current < 0 ? from : std::max(0, from - 1));
            return;
        case Qt::Key_Right:
            setCurrentDay(m_current < 0 ? from : std::min(last, from + 1));
            return;
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            setCurrentDay(std::max(0, from - 7));
            return;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            setCurrentDay(std::min(last, from + 7));
            return;
        case Qt::Key_Home:
            setCurrentDay(0);
            return;
        case Qt::Key_End:
            setCurrentDay(last);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter with no current day is still taken here and not passed on.
            if (m_current >= 0) emit dayPicked(m_current);
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace crepusk
