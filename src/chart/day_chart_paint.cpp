// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/day_chart_paint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sky/sky.h"

namespace crepusk {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

QColor blend(const QColor& a, const QColor& b, double f) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * f),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * f),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * f));
}

bool isDark(const QColor& colour) {
    return colour.lightnessF() < 0.5;
}

// The sun's path as runs of points above the horizon, each run cut where the
// path crosses it.
std::vector<QPolygonF> pathRuns(const std::vector<TrackRow>& rows, const PathFrame& frame) {
    std::vector<QPolygonF> runs;
    QPolygonF run;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BodyPosition& p = rows[i].position;
        if (p.altitude >= 0) {
            if (run.isEmpty() && i > 0) {
                const BodyPosition& q = rows[i - 1].position;
                const double f = q.altitude / (q.altitude - p.altitude);
                const double az = q.azimuth + f * std::remainder(p.azimuth - q.azimuth, 360.0);
                run << frame.at(0, az);
            }
            run << frame.at(p.altitude, p.azimuth);
        } else if (!run.isEmpty()) {
            const BodyPosition& q = rows[i - 1].position;
            const double f = q.altitude / (q.altitude - p.altitude);
            run << frame.at(0, q.azimuth + f * std::remainder(p.azimuth - q.azimuth, 360.0));
            runs.push_back(run);
            run.clear();
        }
    }
    if (!run.isEmpty()) runs.push_back(run);
    return runs;
}

void drawTitle(QPainter& painter, const QString& title, QSize size, const DayChartColours& c) {
    const QFontMetricsF fm(painter.font());
    painter.setPen(c.text);
    const QRectF box(fm.height() * 0.5, fm.height() * 0.3, size.width() - fm.height(), fm.height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                     fm.elidedText(title, Qt::ElideRight, box.width()));
}

// The legend's swatches at the top right: the sun, the moon (dashed).
void drawLegend(QPainter& painter, QSize size, const DayChartColours& c, double top) {
    const QFontMetricsF fm(painter.font());
    const QString sun = QCoreApplication::translate("crepusk::DayChart", "Sun"),
                  moon = QCoreApplication::translate("crepusk::DayChart", "Moon");
    const double swatch = fm.height() * 1.5;
    const double gap = fm.height() * 0.5;
    double x = size.width() - gap - fm.horizontalAdvance(moon) - swatch - gap -
               fm.horizontalAdvance(sun) - swatch - gap;
    const double y = top + fm.height() * 0.5;
    const auto item = [&](const QString& text, const QColor& colour, Qt::PenStyle style) {
        painter.setPen(QPen(colour, 2.5, style));
        painter.drawLine(QPointF(x, y), QPointF(x + swatch * 0.8, y));
        x += swatch;
        painter.setPen(c.text);
        painter.drawText(QRectF(x, top, fm.horizontalAdvance(text) + 1, fm.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        x += fm.horizontalAdvance(text) + gap;
    };
    item(sun, c.sun, Qt::SolidLine);
    item(moon, c.moon, Qt::DashLine);
}

}  // namespace

DayChartColours dayChartColours(const QPalette& palette) {
    DayChartColours c;
    c.background = palette.color(QPalette::Base);
    c.text = palette.color(QPalette::Text);
    c.grid = blend(c.background, c.text, 0.25);
    c.solstice = blend(c.background, c.text, 0.35);
    const bool dark = isDark(c.background);
    c.sun = dark ? QColor(0xF5, 0xB0, 0x41) : QColor(0xB8, 0x5C, 0x00);
    c.moon = blend(c.background, c.text, 0.8);
    c.now = dark ? QColor(0xFF, 0x7A, 0x45) : QColor(0xD5, 0x5E, 0x00);
    const QColor highlight = palette.color(QPalette::Highlight);
    for (int i = 0; i < 4; ++i) c.bands[i] = blend(c.background, highlight, 0.14 * (i + 1));
    return c;
}

QPointF AltitudeFrame::at(double minute, double altitude) const {
    const double x = plot.left() + plot.width() * minute / length;
    const double y = plot.top() + plot.height() * (highest - altitude) / (highest - lowest);
    return {x, y};
}

double AltitudeFrame::minuteAt(double x) const {
    return std::clamp((x - plot.left()) / plot.width() * length, 0.0, length - 1);
}

namespace {

// The label under the altitude picture's line at minute of elapsed time: the
// clock there, and at the day's end "24:00" (or the chosen clock's midnight).
QString hourLineLabel(const DayChart& chart, const AltitudeFrame& frame, int minute) {
    if (minute < static_cast<int>(frame.length)) {
        return chartClockText(chart, chart.timeline.startUtc + std::int64_t{minute} * 60);
    }
    return chart.clock ? chart.clock(0) : QStringLiteral("24:00");
}

}  // namespace

AltitudeFrame altitudeFrame(const DayChart& chart, QSize size, const QFontMetricsF& fm) {
    AltitudeFrame frame;
    frame.length = chartLength(chart);
    const double lineHeight = fm.height();
    // Room for the altitudes at the left and half the last hour at the right.
    const double left = fm.horizontalAdvance(QStringLiteral("-30\u00b0")) + lineHeight * 0.8;
    const double last =
        fm.horizontalAdvance(chart.clock ? chart.clock(0) : QStringLiteral("24:00"));
    const double right = last / 2 + lineHeight * 0.5;
    const double top = lineHeight * 2.8, bottom = lineHeight * 2.0;
    frame.plot = QRectF(left, top, std::max(10.0, size.width() - left - right),
                        std::max(10.0, size.height() - top - bottom));
    return frame;
}

QPointF PathFrame::at(double altitude, double azimuth) const {
    const double r = radius * (90 - std::clamp(altitude, 0.0, 90.0)) / 90;
    return {centre.x() + r * std::sin(azimuth * kDegree),
            centre.y() - r * std::cos(azimuth * kDegree)};
}

PathFrame pathFrame(QSize size, double lineHeight) {
    const double top = lineHeight * 2.8;
    const double margin = lineHeight * 1.6;
    PathFrame frame;
    const double height = size.height() - top;
    frame.radius = std::max(10.0, std::min(size.width() / 2.0, height / 2.0) - margin);
    frame.centre = QPointF(size.width() / 2.0, top + height / 2.0);
    return frame;
}

void paintAltitudePicture(QPainter& painter, const DayChart& chart, QSize size,
                          const DayChartColours& c, std::optional<double> cursor) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(), size), c.background);
    const QFontMetricsF fm(painter.font());
    const AltitudeFrame frame = altitudeFrame(chart, size, fm);
    const QRectF& plot = frame.plot;
    //: The title of the altitude picture; %1 the place and the day.
    drawTitle(painter,
              QCoreApplication::translate("crepusk::DayChart", "%1: altitude")
                  .arg(QString::fromStdString(chart.title)),
              size, c);
    drawLegend(painter, size, c, fm.height() * 1.4);

    // The twilight bands, below the horizon.
    const double edges[] = {0, kCivilTwilightAltitude, kNauticalTwilightAltitude,
                            kAstronomicalTwilightAltitude, frame.lowest};
    for (int i = 0; i < 4; ++i) {
        const QPointF top = frame.at(0, edges[i]);
        const QPointF bottom = frame.at(frame.length, edges[i + 1]);
        painter.fillRect(QRectF(top, bottom), c.bands[i]);
    }
    // The grid: every 30 degrees, every three hours of elapsed time.
    painter.setPen(QPen(c.grid, 1));
    for (int altitude = -30; altitude <= 90; altitude += 30) {
        const QPointF left = frame.at(0, altitude);
        painter.setPen(QPen(altitude == 0 ? c.text : c.grid, altitude == 0 ? 1.5 : 1));
        painter.drawLine(left, frame.at(frame.length, altitude));
        painter.setPen(c.text);
        painter.drawText(
            QRectF(0, left.y() - fm.height() / 2, plot.left() - fm.height() * 0.3, fm.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString("%1\u00b0").arg(altitude));
    }
    // Every line is labelled; under a chosen clock whose labels do not fit
    // side by side ("12:00 AM"), every other one.
    double widest = 0;
    for (int minute = 0; minute <= static_cast<int>(frame.length); minute += 180) {
        widest = std::max(widest, fm.horizontalAdvance(hourLineLabel(chart, frame, minute)));
    }
    const double spacing = frame.at(180, 0).x() - frame.at(0, 0).x();
    const int labelled = chart.clock && widest + fm.height() * 0.5 > spacing ? 2 : 1;
    for (int minute = 0, line = 0; minute <= static_cast<int>(frame.length);
         minute += 180, ++line) {
        const QPointF top = frame.at(minute, frame.highest);
        painter.setPen(QPen(c.grid, 1));
        painter.drawLine(top, frame.at(minute, frame.lowest));
        if (line % labelled != 0) continue;
        const QString label = hourLineLabel(chart, frame, minute);
        const double w = fm.horizontalAdvance(label);
        painter.setPen(c.text);
        painter.drawText(QRectF(std::clamp(top.x() - w / 2, 0.0, size.width() - w),
                                plot.bottom() + fm.height() * 0.3, w + 1, fm.height()),
                         Qt::AlignCenter, label);
    }

    painter.setClipRect(plot);
    const auto curve = [&](const std::vector<TrackRow>& rows) {
        QPolygonF line;
        for (const TrackRow& row : rows) {
            line << frame.at(chartMinute(chart, row.utcSeconds), row.position.altitude);
        }
        return line;
    };
    painter.setPen(QPen(c.moon, 2, Qt::DashLine));
    painter.drawPolyline(curve(chart.moon));
    painter.setPen(QPen(c.sun, 3));
    painter.drawPolyline(curve(chart.sun));
    painter.setClipping(false);

    // The sun's events with their times.
    for (const TrackMark mark : {TrackMark::Rise, TrackMark::Transit, TrackMark::Set}) {
        const TrackRow* row = sunEvent(chart, mark);
        if (!row) continue;
        const QPointF p = frame.at(chartMinute(chart, row->utcSeconds), row->position.altitude);
        painter.setPen(QPen(c.text, 1.5));
        painter.setBrush(c.sun);
        painter.drawEllipse(p, fm.height() * 0.25, fm.height() * 0.25);
        painter.setBrush(Qt::NoBrush);
        const QString label = chartClockText(chart, row->utcSeconds);
        const double w = fm.horizontalAdvance(label) + 2;
        double x = mark == TrackMark::Rise  ? p.x() + fm.height() * 0.3
                   : mark == TrackMark::Set ? p.x() - fm.height() * 0.3 - w
                                            : p.x() - w / 2;
        x = std::clamp(x, plot.left(), plot.right() - w);
        const double y =
            std::clamp(p.y() - fm.height() * 1.4, plot.top(), plot.bottom() - fm.height());
        painter.drawText(QRectF(x, y, w, fm.height()), Qt::AlignCenter, label);
    }
    if (chart.now) {
        const double minute = chartMinute(chart, *chart.now);
        painter.setPen(QPen(c.now, 2));
        painter.drawLine(frame.at(minute, frame.highest), frame.at(minute, frame.lowest));
    }
    if (cursor) {
        painter.setPen(QPen(c.text, 1, Qt::DotLine));
        painter.drawLine(frame.at(*cursor, frame.highest), frame.at(*cursor, frame.lowest));
    }
    painter.restore();
}

void paintPathPicture(QPainter& painter, const DayChart& chart, QSize size,
                      const DayChartColours& c, std::optional<double> cursor) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(), size), c.background);
    const QFontMetricsF fm(painter.font());
    const PathFrame frame = pathFrame(size, fm.height());
    //: The title of the sky-path picture; %1 the place and the day.
    drawTitle(painter,
              QCoreApplication::translate("crepusk::DayChart", "%1: path in the sky")
                  .arg(QString::fromStdString(chart.title)),
              size, c);
    drawLegend(painter, size, c, fm.height() * 1.4);

    painter.setBrush(c.bands[0]);
    painter.setPen(QPen(c.text, 1.5));
    painter.drawEllipse(frame.centre, frame.radius, frame.radius);
    painter.setBrush(Qt::NoBrush);
    for (const int altitude : {30, 60}) {
        const double r = frame.radius * (90 - altitude) / 90;
        painter.setPen(QPen(c.grid, 1));
        painter.drawEllipse(frame.centre, r, r);
        painter.setPen(blend(c.background, c.text, 0.65));
        painter.drawText(
            QRectF(frame.centre.x() + 2, frame.centre.y() - r, fm.height() * 3, fm.height()),
            Qt::AlignLeft | Qt::AlignTop, QString("%1\u00b0").arg(altitude));
    }
    painter.setPen(QPen(c.grid, 1));
    painter.drawLine(frame.at(0, 0), frame.at(0, 180));
    painter.drawLine(frame.at(0, 90), frame.at(0, 270));
    painter.setPen(c.text);
    //: The compass points around the sky-path picture: north, east, south, west.
    const QString points[] = {QCoreApplication::translate("crepusk::DayChart", "N"),
                              QCoreApplication::translate("crepusk::DayChart", "E"),
                              QCoreApplication::translate("crepusk::DayChart", "S"),
                              QCoreApplication::translate("crepusk::DayChart", "W")};
    for (int i = 0; i < 4; ++i) {
        const double azimuth = i * 90.0;
        const QPointF rim = frame.at(0, azimuth);
        const QPointF out(rim.x() + std::sin(azimuth * kDegree) * fm.height() * 0.8,
                          rim.y() - std::cos(azimuth * kDegree) * fm.height() * 0.8);
        const double w = fm.horizontalAdvance(points[i]) + 2;
        painter.drawText(QRectF(out.x() - w / 2, out.y() - fm.height() / 2, w, fm.height()),
                         Qt::AlignCenter, points[i]);
    }

    for (const auto* solstice : {&chart.juneSolstice, &chart.decemberSolstice}) {
        painter.setPen(QPen(c.solstice, 1.2, Qt::DotLine));
        for (const QPolygonF& run : pathRuns(*solstice, frame)) painter.drawPolyline(run);
    }
    painter.setPen(QPen(c.moon, 2, Qt::DashLine));
    for (const QPolygonF& run : pathRuns(chart.moon, frame)) painter.drawPolyline(run);
    painter.setPen(QPen(c.sun, 3));
    for (const QPolygonF& run : pathRuns(chart.sun, frame)) painter.drawPolyline(run);

    // The sun's hours: a dot and the hour at each full hour of the clock.
    painter.setBrush(c.sun);
    for (const TrackRow& row : chart.sun) {
        if (row.mark != TrackMark::None || row.position.altitude < 0) continue;
        const int minute = chartClockMinute(chart, row.utcSeconds);
        if (minute % 60 != 0) continue;
        const QPointF p = frame.at(row.position.altitude, row.position.azimuth);
        painter.setPen(QPen(c.background, 1));
        painter.drawEllipse(p, fm.height() * 0.22, fm.height() * 0.22);
        painter.setPen(c.text);
        const QString hour = QString::number(minute / 60);
        const double w = fm.horizontalAdvance(hour) + 2;
        painter.drawText(QRectF(p.x() - w / 2, p.y() + fm.height() * 0.25, w, fm.height()),
                         Qt::AlignCenter, hour);
    }
    painter.setBrush(Qt::NoBrush);
    if (cursor) {
        const std::int64_t utc =
            chart.timeline.startUtc + static_cast<std::int64_t>(std::lround(*cursor * 60));
        const auto near = std::min_element(
            chart.sun.begin(), chart.sun.end(), [utc](const TrackRow& a, const TrackRow& b) {
                return std::llabs(a.utcSeconds - utc) < std::llabs(b.utcSeconds - utc);
            });
        if (near != chart.sun.end() && near->position.altitude >= 0) {
            painter.setPen(QPen(c.text, 2));
            painter.drawEllipse(frame.at(near->position.altitude, near->position.azimuth),
                                fm.height() * 0.45, fm.height() * 0.45);
        }
    }
    painter.restore();
}

std::optional<double> pathMinuteNear(const DayChart& chart, const PathFrame& frame, QPointF point) {
    std::optional<double> best;
    double bestDistance = 0;
    for (const TrackRow& row : chart.sun) {
        if (row.position.altitude < 0) continue;
        const QPointF d = frame.at(row.position.altitude, row.position.azimuth) - point;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (!best || distance < bestDistance) {
            best = chartMinute(chart, row.utcSeconds);
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace crepusk
