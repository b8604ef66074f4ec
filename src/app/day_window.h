// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "Day" window: the day the calendar has selected, at the current place
// and method, as two pictures (ui/day_chart_view.h): the sun's and the
// moon's altitude through the day, and their path over the sky. A line
// under them gives, for the minute under the pointer or the keys, the time,
// the sun's altitude, azimuth and compass point and the shadow of 1 m, and
// the moon's altitude and azimuth: the numbers crepusk-table --at gives.
// "Save Picture..." writes the picture last pointed at as PNG or SVG. The
// window follows the place, the method and the calendar's selected day.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "chart/day_chart.h"
#include "platform/clock_text.h"
#include "tables/day_table.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace crepusk {

class Crepusk;
class DayChartView;

// The line under the pictures for a minute of the chart's day (elapsed
// minutes from its local midnight), from the positions at that moment.
// Its time is written in clock.
QString dayPositionLine(const TablePlace& place, const DayChart& chart, double minute,
                        ClockStyle clock = ClockStyle::TwentyFour);

class DayWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DayWindow)
public:
    // Asks where to save, as the year chart's window does; tests replace it.
    using SavePathChooser = std::function<QString(QWidget* parent, const QString& suggestedPath,
                                                  QString* chosenFilter)>;

    DayWindow(Crepusk& app, QCalendarWidget& calendar, QWidget* parent);

    void setSavePathChooser(SavePathChooser chooser) { m_chooser = std::move(chooser); }
    DayChartView* altitudeView() const { return m_chartDayAltitude; }
    DayChartView* pathView() const { return m_chartDayPath; }
    QLabel* positionLine() const { return m_lblDayPosition; }
    const TablePlace& place() const { return m_place; }

    // Draws the pictures again when the day, the place or the method changed.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onChartDayCursorChanged(double minute);
    void onCmdSaveDayPictureClicked();
    void onAppTimesShown();
    void onSelCalSelectionChanged();
    // The clock of the line under the pictures.
    ClockStyle positionClock() const;

    Crepusk& m_app;
    QCalendarWidget& m_calendar;
    DayChartView* m_chartDayAltitude;
    DayChartView* m_chartDayPath;
    DayChartView* m_lastView;
    QLabel* m_lblDayPosition;
    QPushButton* m_cmdSaveDayPicture;
    SavePathChooser m_chooser;
    QString m_lastFolder;
    // What the pictures show, to redraw only on a change.
    TablePlace m_place;
    CivilDate m_date{0, 0, 0};
    ClockStyle m_clock = ClockStyle::Classic;
    std::shared_ptr<const DayChart> m_chart;
};

}  // namespace crepusk
