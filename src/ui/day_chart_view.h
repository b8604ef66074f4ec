// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One of the day pictures (chart/day_chart_paint.h) as a widget: the
// altitude through the day or the path over the sky, painted at the
// widget's size in the palette's colours. The pointer and the keys move a
// cursor over the day's minutes (Left and Right by ten minutes, with Shift
// by an hour, Home and End to the day's ends); the widget reports it and
// knows nothing of the driver.

#include <QWidget>
#include <memory>
#include <optional>

#include "chart/day_chart_picture.h"

namespace crepusk {

class DayChartView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DayChartView)
public:
    DayChartView(DayPicture picture, QWidget* parent = nullptr);

    DayPicture picture() const { return m_picture; }
    // Shows chart (shared with the window's other picture); the cursor stays
    // where it was, kept within the new day.
    void setChart(std::shared_ptr<const DayChart> chart);
    const DayChart* chart() const { return m_chart.get(); }

    // The cursor, in whole minutes of elapsed time from the day's local
    // midnight; nothing before the pointer or a key has set it.
    std::optional<double> cursor() const { return m_cursor; }
    void setCursor(std::optional<double> minute);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cursorChanged(double minute);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the keys start: now on today, else noon on the day's clock.
    double keyStart() const;

    DayPicture m_picture;
    std::shared_ptr<const DayChart> m_chart;
    std::optional<double> m_cursor;
};

}  // namespace crepusk
