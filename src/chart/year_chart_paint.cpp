// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/year_chart_paint.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "chart/chart_layout.h"

namespace crepusk {

namespace {

// The grid is white at an alpha of 70 out of 255, so the hour and month lines show faintly over
// every band colour.
const QColor kText(0x33, 0x33, 0x33);
const QColor kNoonLine(0x4D, 0x4D, 0x4D);
const QColor kTodayLine(0xD5, 0x5E, 0x00);
const QColor kGrid(255, 255, 255, 70);

// A jump larger than this between two days breaks a line (an event that moves
// across midnight, or a day without it).
constexpr int kLineBreakMinutes = 180;

// Works one band at a time, from astronomical twilight to daylight. For each day column,
// brighterThan gives the minute runs in which the sun is in that band or a brighter one, and each
// run becomes a rectangle the width of the column. Each later band paints over the earlier ones,
// so every pixel ends up in the colour of the brightest band it belongs to.
void paintBands(QPainter& painter, const YearChart& chart, const ChartLayout& layout) {
    // The bands' edges are level or upright: smoothing them gains nothing, and
    // on an image rectangles fill far faster than a path of them. A vector
    // file gets one path a band, a third of the bytes of separate rectangles.
    const bool vector = painter.paintEngine()->type() == QPaintEngine::SVG;
    // Antialiasing is off so the rectangle edges fall on whole pixels and neighbouring day columns
    // meet without a pale seam; it is turned back on at the end for the lines drawn later.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Night is the background: a minute outside every brighter band's runs keeps this colour.
    painter.fillRect(layout.plot, skyBandColour(SkyBand::Night));
    // Each brighter band over the darker ones: the edges between bands are
    // drawn once, with no seam.
    for (const SkyBand band :
         {SkyBand::Astronomical, SkyBand::Nautical, SkyBand::Civil, SkyBand::Day}) {
        const QColor colour = skyBandColour(band);
        QPainterPath path;
        // With winding fill, places where rectangles of one band overlap stay filled instead of
        // cancelling out as holes.
        path.setFillRule(Qt::WindingFill);
        for (int index = 0; index < layout.days; ++index) {
            const int left = layout.dayLeft(index), right = layout.dayLeft(index + 1);
            for (const auto& [from, to] : brighterThan(chart, index, band)) {
                // Later minutes lie higher on the chart, so a run's end is its top; for example,
                // the run [360, 1200) spans from yOf(1200) down to yOf(360).
                const double top = layout.yOf(to), bottom = layout.yOf(from);
                const QRectF rect(left, top, right - left, bottom - top);
                if (vector) {
                    path.addRect(rect);
                } else {
                    painter.fillRect(rect, colour);
                }
            }
        }
        // In SVG, the band's rectangles of every day are filled as one path only after all days
        // have been added.
        if (vector) painter.fillPath(path, colour);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
}

// A line through one minute a day, drawn as steps: level across each day,
// and upright between days, so that a clock change shows as the step it is.
void paintStepLine(QPainter& painter, const ChartLayout& layout,
                   const std::function<std::optional<int>(int)>& minuteOf, const QPen& pen) {
    QPainterPath path;
    std::optional<int> previous;
    for (int index = 0; index < layout.days; ++index) {
        const std::optional<int> minute = minuteOf(index);
        if (minute) {
            const double y = layout.yOf(*minute);
            const int left = layout.dayLeft(index), right = layout.dayLeft(index + 1);
            // A day joins the previous one only when both have a minute and the two differ by at
            // most 180. A sunset at 1430 followed by one at 10 is a jump of 1420 minutes, so the
            // line starts again instead of crossing the whole chart.
            if (previous && std::abs(*minute - *previous) <= kLineBreakMinutes) {
                // The upright segment at the shared column edge, from the previous day's level to
                // this one, is what draws a clock change as a step.
                path.lineTo(left, y);
            } else {
                path.moveTo(left, y);
            }
            path.lineTo(right, y);
        }
        // This is set even when the minute is empty, so a day without the event breaks the line.
        previous = minute;
    }
    painter.strokePath(path, pen);
}

void paintGrid(QPainter& painter, const YearChart& chart, const ChartLayout& layout) {
    const QFontMetrics metrics(layout.font);
    // Every second hour is labelled when the plot is at least 16 text lines tall, otherwise every
    // third. Both steps divide 24, so the 24:00 label at the top is always drawn.
    const int step = layout.plot.height() >= 16 * metrics.height() ? 2 : 3;
    painter.setFont(layout.font);
    for (int hour = 0; hour <= 24; hour += step) {
        const double y = layout.yOf(hour * 60);
        // No grid line is drawn at 0 or 24: those lie on the plot frame drawn at the end.
        if (hour > 0 && hour < 24) {
            painter.setPen(QPen(kGrid, 1));
            painter.drawLine(QPointF(layout.plot.left(), y), QPointF(layout.plot.right() + 1, y));
        }
        painter.setPen(kText);
        // The label box runs from the left edge to half a margin before the plot and is centred on
        // the hour's y, so the text is right-aligned next to the plot.
        const QRectF label(0, y - metrics.height() / 2.0, layout.plot.left() - layout.margin / 2.0,
                           metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, yearChartHourText(chart, hour));
    }
    //: The month's name under its column of the year chart, abbreviated.
    static const std::array<const char*, 12> kMonths = {
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Jan"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Feb"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Mar"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Apr"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "May"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Jun"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Jul"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Aug"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Sep"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Oct"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Nov"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "Dec")};
    // first counts the days before the month, so dayLeft(first) is the month's left edge; for
    // March in a leap year, first is 31 + 29 = 60.
    int first = 0;
    for (int month = 1; month <= 12; ++month) {
        const int length = daysInMonth(chart.year, month);
        const int left = layout.dayLeft(first), right = layout.dayLeft(first + length);
        if (month > 1) {
            painter.setPen(QPen(kGrid, 1));
            // The half-pixel offset puts the 1-pixel line on pixel centres, so it stays sharp with
            // antialiasing on.
            painter.drawLine(QPointF(left + 0.5, layout.plot.top()),
                             QPointF(left + 0.5, layout.plot.bottom() + 1));
        }
        painter.setPen(kText);
        const QString name = QCoreApplication::translate(
            "crepusk::YearChart", kMonths[static_cast<std::size_t>(month - 1)]);
        // A month name is drawn only when it fits its column; on a narrow chart the names are left
        // out rather than overlapping.
        if (metrics.horizontalAdvance(name) <= right - left) {
            painter.drawText(QRect(left, layout.monthLabelTop, right - left, metrics.height()),
                             Qt::AlignCenter, name);
        }
        first += length;
    }
}

// Each item gets a square swatch 1.5 times the font's pixel size, then its text after half a font
// size of space. The item's mark kind selects a band fill with an outline, a horizontal line, or
// an upright line for today.
void paintLegend(QPainter& painter, const ChartLayout& layout, double lineWidth) {
    const QFontMetrics metrics(layout.font);
    painter.setFont(layout.font);
    const int swatch = layout.font.pixelSize() * 3 / 2;
    for (const LegendItem& item : layout.legend) {
        const QRectF mark(item.box.left(), item.box.center().y() - swatch / 2.0 + 0.5, swatch,
                          swatch);
        switch (item.mark) {
            case LegendItem::Mark::Band:
                painter.fillRect(mark, skyBandColour(static_cast<SkyBand>(item.band)));
                painter.setPen(QPen(kText, 1));
                // The outline is inset by half a pixel so that its 1-pixel stroke lies inside the
                // swatch.
                painter.drawRect(mark.adjusted(0.5, 0.5, -0.5, -0.5));
                break;
            case LegendItem::Mark::Line: {
                // For a line item, a band value of zero gives the thin dashed noon line, and any
                // other value the rise-and-set line at lineWidth.
                QPen pen = item.band ? QPen(kRiseSetLineColour, lineWidth) : QPen(kNoonLine, 1);
                if (!item.band) pen.setStyle(Qt::DashLine);
                painter.setPen(pen);
                painter.drawLine(QPointF(mark.left(), mark.center().y()),
                                 QPointF(mark.right(), mark.center().y()));
                break;
            }
            case LegendItem::Mark::Today:
                painter.setPen(QPen(kTodayLine, lineWidth));
                painter.drawLine(QPointF(mark.center().x(), mark.top()),
                                 QPointF(mark.center().x(), mark.bottom()));
                break;
        }
        painter.setPen(kText);
        painter.drawText(
            QRect(item.box.left() + swatch + layout.font.pixelSize() / 2, item.box.top(),
                  metrics.horizontalAdvance(item.text) + 1, item.box.height()),
            Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
}

}  // namespace

// Day breaks out of the switch to the final return, which is also what any value outside the
// listed cases gets.
QColor skyBandColour(SkyBand band) {
    switch (band) {
        case SkyBand::Night:
            return {0x0B, 0x1D, 0x3A};
        case SkyBand::Astronomical:
            return {0x2E, 0x43, 0x72};
        case SkyBand::Nautical:
            return {0x5F, 0x6F, 0x8F};
        case SkyBand::Civil:
            return {0xA8, 0x9F, 0x7C};
        case SkyBand::Day:
            break;
    }
    return {0xF6, 0xE2, 0x7F};
}

// The order matters: the background and titles first, then the bands, then the grid over them,
// then the lines clipped to the plot, and finally the frame and legend without clipping. save and
// restore put the caller's painter state back afterwards.
void paintYearChart(QPainter& painter, const YearChart& chart, QSize size) {
    const ChartLayout layout = chartLayout(chart, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRect(QPoint(), size), Qt::white);

    painter.setPen(kText);
    painter.setFont(layout.titleFont);
    // A title wider than its box is cut off at the right with an ellipsis, rather than running
    // past the box.
    painter.drawText(
        layout.title, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(layout.titleFont)
            .elidedText(QString::fromStdString(chart.title), Qt::ElideRight, layout.title.width()));
    painter.setFont(layout.font);
    painter.drawText(layout.subtitle, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(layout.font)
                         .elidedText(QString::fromStdString(chart.subtitle), Qt::ElideRight,
                                     layout.subtitle.width()));

    paintBands(painter, chart, layout);
    paintGrid(painter, chart, layout);

    // Lines grow with the font: an eighth of its pixel size, but never under 1.5; for example, a
    // 16-pixel font gives 2.0.
    const double lineWidth = std::max(1.5, layout.font.pixelSize() / 8.0);
    // Clipping keeps the step lines and the today line inside the plot.
    painter.setClipRect(layout.plot);
    QPen noon(kNoonLine, 1, Qt::DashLine);
    paintStepLine(
        painter, layout,
        [&](int index) -> std::optional<int> {
            const auto& extras = chart.rows[static_cast<std::size_t>(index)].extras;
            // A day without extras or without a solar noon time gives no point, which breaks the
            // dashed line.
            if (!extras || extras->solarNoon.kind != EventKind::Time) return std::nullopt;
            return extras->solarNoon.minuteOfDay;
        },
        noon);
    // Flat caps and miter joins keep the corners of the steps square.
    const QPen riseSet(kRiseSetLineColour, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    paintStepLine(
        painter, layout, [&](int index) { return sunriseOn(chart, index); }, riseSet);
    paintStepLine(
        painter, layout, [&](int index) { return sunsetOn(chart, index); }, riseSet);
    if (chart.today) {
        // Today's line runs through the middle of its day column.
        const double x = (layout.dayLeft(*chart.today) + layout.dayLeft(*chart.today + 1)) / 2.0;
        painter.setPen(QPen(kTodayLine, lineWidth));
        painter.drawLine(QPointF(x, layout.plot.top()), QPointF(x, layout.plot.bottom() + 1));
    }
    // Clipping is turned off before the frame, because the frame lies half a pixel outside the
    // plot and would otherwise be cut away.
    painter.setClipping(false);
    painter.setPen(QPen(kText, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(layout.plot).adjusted(-0.5, -0.5, 0.5, 0.5));

    paintLegend(painter, layout, lineWidth);
    painter.restore();
}

}  // namespace crepusk
