// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "chart/year_chart.h"

namespace crepusk {

// For example, with plot.left 50, a width of 700 and 365 days, index 100 gives 50 + round(191.78)
// = 242. An index equal to days gives exactly the right edge.
int ChartLayout::dayLeft(int index) const {
    return plot.left() +
           static_cast<int>(std::lround(static_cast<double>(index) * plot.width() / days));
}

// Continuing that example, x = 242 gives 192 * 365 / 700 = 100.1, which truncates to 100.
// dayLeft(100) is 242, so neither loop below moves the index.
int ChartLayout::dayAt(int x) const {
    if (x < plot.left() || x >= plot.left() + plot.width()) return -1;
    int index = static_cast<int>(static_cast<double>(x - plot.left()) * days / plot.width());
    index = std::clamp(index, 0, days - 1);
    // Rounded edges can put x one column off the division's answer.
    while (index > 0 && x < dayLeft(index)) --index;
    while (index < days - 1 && x >= dayLeft(index + 1)) ++index;
    return index;
}

// Minute 0 maps to the plot's bottom edge, 720 to its middle and 1440 to its top edge.
double ChartLayout::yOf(double minute) const {
    return plot.top() + plot.height() - minute * plot.height() / (24.0 * 60);
}

ChartLayout chartLayout(const YearChart& chart, QSize size) {
    ChartLayout layout;
    layout.size = size;
    // An empty chart still counts as one day, so dayLeft and dayAt never divide by zero.
    layout.days = std::max<int>(1, static_cast<int>(chart.rows.size()));
    // For example, a 1000 by 680 picture gives min(14.3, 17) = 14 pixels, within the 9 to 40
    // range. The title is then 16 pixels and the margin 10.
    const int base = std::clamp(
        static_cast<int>(std::lround(std::min(size.width() / 70.0, size.height() / 40.0))), 9, 40);
    layout.font.setFamilies(QStringList{"Liberation Sans", "Arimo", "DejaVu Sans"});
    layout.font.setPixelSize(base);
    layout.titleFont = layout.font;
    layout.titleFont.setPixelSize(base * 6 / 5);
    layout.titleFont.setBold(true);
    const QFontMetrics text(layout.font), title(layout.titleFont);
    const int margin = std::max(4, base * 3 / 4);
    layout.margin = margin;
    const int inner = std::max(1, size.width() - 2 * margin);

    layout.title = QRect(margin, margin, inner, title.height());
    layout.subtitle = QRect(margin, layout.title.bottom() + 1, inner, text.height());

    // The legend flows in rows under the month names.
    const int swatch = base * 3 / 2, gap = base / 2, spacing = base;
    auto add = [&](LegendItem::Mark mark, int band, const QString& label) {
        layout.legend.push_back({mark, band, label, QRect()});
    };
    for (int band = 0; band < kSkyBands; ++band) {
        add(LegendItem::Mark::Band, band, skyBandText(static_cast<SkyBand>(band)));
    }
    add(LegendItem::Mark::Line, 1,
        QCoreApplication::translate("crepusk::YearChart", "Sunrise and sunset"));
    add(LegendItem::Mark::Line, 0, QCoreApplication::translate("crepusk::YearChart", "Solar noon"));
    if (chart.today)
        add(LegendItem::Mark::Today, 0, QCoreApplication::translate("crepusk::YearChart", "Today"));
    const int rowHeight = std::max(text.height(), swatch) + gap;
    int rows = 1, x = margin;
    for (LegendItem& item : layout.legend) {
        const int width = swatch + gap + text.horizontalAdvance(item.text);
        // An item starts a new row only if it is not already the first in its row, so an item
        // wider than the picture still gets a place.
        if (x > margin && x + width > margin + inner) {
            ++rows;
            x = margin;
        }
        item.box = QRect(x, (rows - 1) * rowHeight, width, rowHeight - gap);
        x += width + spacing;
    }
    // Rows were laid out from y = 0, and this moves them so that the last row ends at the bottom
    // margin.
    const int legendTop = size.height() - margin - rows * rowHeight + gap;
    for (LegendItem& item : layout.legend) item.box.translate(0, legendTop);

    // The widest hour label, from 0 to 24, sets where the plot starts on the left.
    int widest = 0;
    for (int hour = 0; hour <= 24; ++hour) {
        widest = std::max(widest, text.horizontalAdvance(yearChartHourText(chart, hour)));
    }
    const int left = margin + widest + gap;
    // Half a text height is left above the plot so the 24:00 label, centered on the top edge, is
    // not clipped by the subtitle.
    const int top = layout.subtitle.bottom() + 1 + gap + text.height() / 2;
    layout.monthLabelTop = legendTop - gap - text.height();
    const int bottom = layout.monthLabelTop - gap / 2;
    // The width and height are kept at least 1, so a very small picture still gets a valid plot
    // and no division by zero.
    layout.plot =
        QRect(left, top, std::max(1, size.width() - margin - left), std::max(1, bottom - top));
    return layout;
}

}  // namespace crepusk
