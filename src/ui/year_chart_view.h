// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The year's daylight chart as a widget: paints the chart (chart/) at the
// widget's size and lets the pointer and the keys move over its days. It
// knows nothing of the driver: it reports the day under the pointer or the
// keys, and the day picked by a click or Enter.

#include <QWidget>

#include "chart/year_chart.h"

namespace crepusk {

class YearChartView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YearChartView)
public:
    explicit YearChartView(QWidget* parent = nullptr);

    // Shows chart; the current day stays when the new year has it.
    void setChart(YearChart chart);
    const YearChart& chart() const { return m_chart; }

    // The day the pointer or the keys are on, an index into the chart's rows;
    // -1 for none.
    int currentDay() const { return m_current; }
    void setCurrentDay(int index);

    QSize sizeHint() const override { return {1000, 600}; }
    QSize minimumSizeHint() const override { return {480, 320}; }

signals:
    void currentDayChanged(int index);
    void dayPicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int dayAt(int x) const;

    YearChart m_chart;
    int m_current = -1;
};

}  // namespace crepusk
