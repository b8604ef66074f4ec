// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "Year Chart" window: the year the calendar shows, for the current
// place and method, as the daylight chart (ui/year_chart_view.h). A line
// under the chart gives the day under the pointer or the keys; a click or
// Enter picks that day in the calendar, as a click there does. "Save
// Picture..." writes the chart as PNG or SVG at the size shown. The window
// follows the place, the method and the calendar's shown year.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "chart/chart_picture.h"
#include "platform/clock_text.h"
#include "tables/day_table.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace crepusk {

class Crepusk;
class YearChartView;

// The filters of the save dialog, in this order.
// They are the untranslated texts; the dialog shows them translated.
inline const QString kPngFilter =
    QString::fromUtf8(QT_TRANSLATE_NOOP("crepusk::FileFilters", "PNG pictures (*.png)"));
inline const QString kSvgFilter =
    QString::fromUtf8(QT_TRANSLATE_NOOP("crepusk::FileFilters", "SVG pictures (*.svg)"));

struct PictureTarget {
    QString path;
    PictureFormat format = PictureFormat::Png;
};

// The file and format a save dialog's answer means: a ".png" or ".svg"
// extension (any case) decides; any other name gets the chosen filter's
// extension (PNG unless the filter is the SVG one).
PictureTarget pictureTargetFor(const QString& chosenPath, const QString& chosenFilter);

// The line under the chart for a day: "Sunday 29 March 2026: sunrise 7:15a,
// sunset 8:09p, day length 12:54".
// Its times are written in clock.
QString chartDayLine(const YearChart& chart, int index, ClockStyle clock = ClockStyle::Classic);

class YearChartWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YearChartWindow)
public:
    // Asks where to save, as CalendarMenu's chooser does; tests replace it.
    using SavePathChooser = std::function<QString(QWidget* parent, const QString& suggestedPath,
                                                  QString* chosenFilter)>;

    YearChartWindow(Crepusk& app, QCalendarWidget& calendar, QWidget* parent);

    void setSavePathChooser(SavePathChooser chooser) { m_chooser = std::move(chooser); }
    YearChartView* view() const { return m_chartYear; }
    QLabel* dayLine() const { return m_lblChartDay; }

    // Draws the chart again when the year, the place or the method changed.
    void refresh();
    // Save Picture...: asks where, then writes the chart at the size shown.
    void savePicture() { onCmdSavePictureClicked(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onChartYearCurrentDayChanged(int index);
    void onChartYearDayPicked(int index);
    void onCmdSavePictureClicked();
    void onAppTimesShown();
    void onSelCalCurrentPageChanged();

    Crepusk& m_app;
    QCalendarWidget& m_calendar;
    YearChartView* m_chartYear;
    QLabel* m_lblChartDay;
    QPushButton* m_cmdSavePicture;
    SavePathChooser m_chooser;
    QString m_lastFolder;
    // What the chart shows, to redraw only on a change.
    TablePlace m_place;
    int m_year = 0;
    ClockStyle m_clock = ClockStyle::Classic;
};

}  // namespace crepusk
