// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the parts of the year chart go in a picture of a given size: the
// title, the plot of days (across) against the clock (00:00 at the bottom,
// 24:00 at the top), the month names and the legend. The painter and the
// window's pointer both work from it.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace crepusk {

struct YearChart;

struct LegendItem {
    enum class Mark { Band, Line, Today };
    Mark mark = Mark::Band;
    int band = 0;  // the SkyBand, for Mark::Band; 1 for the sunrise line, 0 for the noon line
    QString text;
    QRect box;  // the swatch and its text
};

struct ChartLayout {
    QSize size;
    QFont font, titleFont;
    int margin = 0;
    QRect title, subtitle;
    QRect plot;  // the days and the clock
    int monthLabelTop = 0;
    std::vector<LegendItem> legend;
    int days = 365;

    // The left edge of day index; dayLeft(days) is the plot's right edge.
    int dayLeft(int index) const;
    // The day under x, or -1 outside the plot's days.
    int dayAt(int x) const;
    // The height of a minute of the clock (0 at the bottom, 1440 at the top).
    double yOf(double minute) const;
};

// The layout of chart in a picture of size pixels. Text sizes follow the
// picture's size.
ChartLayout chartLayout(const YearChart& chart, QSize size);

}  // namespace crepusk
