// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/day_chart_view.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace crepusk {

namespace {

// These are cursor steps in chart minutes for the arrow keys; Shift takes the larger one.
constexpr double kKeyStep = 10;    // minutes
constexpr double kShiftStep = 60;  // minutes

}  // namespace

// One class draws either picture, and its names follow the choice. StrongFocus lets the arrow keys
// reach it. Mouse tracking moves the cursor without a button held. WA_OpaquePaintEvent stops Qt
// from clearing the background first.
DayChartView::DayChartView(DayPicture picture, QWidget* parent)
    : QWidget(parent), m_picture(picture) {
    setObjectName(picture == DayPicture::Altitude ? "chartDayAltitude" : "chartDayPath");
    setAccessibleName(picture == DayPicture::Altitude ? tr("Altitude through the day")
                                                      : tr("Path in the sky"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Sizes scale with the font's line height. With a 16-pixel line, the altitude chart asks for
// 640×384 and the path chart for 416×384.
QSize DayChartView::sizeHint() const {
    const int line = QFontMetrics(font()).height();
    return m_picture == DayPicture::Altitude ? QSize(line * 40, line * 24)
                                             : QSize(line * 26, line * 24);
}

QSize DayChartView::minimumSizeHint() const {
    const int line = QFontMetrics(font()).height();
    return {line * 18, line * 14};
}

// A cursor that is already set is clamped to minutes 0 through chartLength − 1 of the new chart,
// and cursorChanged is emitted even when the value did not change. A null chart leaves the cursor
// as it was.
void DayChartView::setChart(std::shared_ptr<const DayChart> chart) {
    m_chart = std::move(chart);
    if (m_cursor && m_chart) {
        m_cursor = std::clamp(*m_cursor, 0.0, chartLength(*m_chart) - 1);
        emit cursorChanged(*m_cursor);
    }
    update();
}

// With a chart, the minute is rounded and clamped before it is compared. An equal value repaints
// nothing and emits nothing. Clearing the cursor repaints but emits no signal.
void DayChartView::setCursor(std::optional<double> minute) {
    if (minute && m_chart) minute = std::clamp(std::round(*minute), 0.0, chartLength(*m_chart) - 1);
    if (minute == m_cursor) return;
    m_cursor = minute;
    update();
    if (m_cursor) emit cursorChanged(*m_cursor);
}

// This gives the start for the arrow keys when no cursor is set, and needs m_chart. It uses the
// chart's current instant if there is one. Otherwise it uses noon of the chart's date less
// timeline.offsetAfter minutes: an offset of 60 gives noon minus 3600 seconds.
double DayChartView::keyStart() const {
    if (m_chart->now) return std::round(chartMinute(*m_chart, *m_chart->now));
    const std::int64_t noon = daysSinceEpoch(m_chart->date) * kSecondsPerDay + 12 * 3600 -
                              std::int64_t{m_chart->timeline.offsetAfter} * 60;
    return chartMinute(*m_chart, noon);
}

// Without a chart, only the background is filled. The focus frame is drawn after the picture so
// that it lies on top; it is 2 pixels wide and inset by one so the pen stays inside the widget.
void DayChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const DayChartColours colours = dayChartColours(palette());
    if (!m_chart) {
        painter.fillRect(rect(), colours.background);
        return;
    }
    if (m_picture == DayPicture::Altitude) {
        paintAltitudePicture(painter, *m_chart, size(), colours, m_cursor);
    } else {
        paintPathPicture(painter, *m_chart, size(), colours, m_cursor);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// Over the altitude picture, the cursor follows the pointer's x only inside the plot. Over the
// path picture, it moves to the minute pathMinuteNear finds and stays put when none is found.
void DayChartView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_chart) return;
    const double line = QFontMetricsF(font()).height();
    if (m_picture == DayPicture::Altitude) {
        const AltitudeFrame frame = altitudeFrame(*m_chart, size(), QFontMetricsF(font()));
        if (frame.plot.contains(event->position()))
            setCursor(frame.minuteAt(event->position().x()));
        return;
    }
    if (const std::optional<double> minute =
            pathMinuteNear(*m_chart, pathFrame(size(), line), event->position())) {
        setCursor(minute);
    }
}

// With no cursor, the first arrow press only places it at keyStart. Later presses move it 10
// minutes, or 60 with Shift, and setCursor clamps at the ends. Other keys, and every key when
// there is no chart, go to QWidget.
void DayChartView::keyPressEvent(QKeyEvent* event) {
    if (!m_chart) return QWidget::keyPressEvent(event);
    const double step = event->modifiers() & Qt::ShiftModifier ? kShiftStep : kKeyStep;
    const double from = m_cursor.value_or(keyStart());
    switch (event->key()) {
        case Qt::Key_Left:
            setCursor(m_cursor ? from - step : from);
            return;
        case Qt::Key_Right:
            setCursor(m_cursor ? from + step : from);
            return;
        case Qt::Key_Home:
            setCursor(0.0);
            return;
        case Qt::Key_End:
            setCursor(chartLength(*m_chart) - 1);
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace crepusk
