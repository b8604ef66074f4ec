// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/day_chart_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace crepusk {

namespace {

void paint(QPainter& painter, const DayChart& chart, DayPicture picture, QSize size,
           const DayChartColours& colours) {
    if (picture == DayPicture::Altitude) {
        paintAltitudePicture(painter, chart, size, colours);
    } else {
        paintPathPicture(painter, chart, size, colours);
    }
}

}  // namespace

QImage dayChartImage(const DayChart& chart, DayPicture picture, QSize size,
                     const DayChartColours& colours) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paint(painter, chart, picture, size, colours);
    return image;
}

QByteArray dayChartPicture(const DayChart& chart, DayPicture picture, QSize size,
                           PictureFormat format, const DayChartColours& colours) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Png) {
        dayChartImage(chart, picture, size, colours).save(&buffer, "PNG");
        return bytes;
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(96);
    svg.setTitle(QString::fromStdString(chart.title));
    svg.setDescription(daySummaryText(chart));
    QPainter painter(&svg);
    paint(painter, chart, picture, size, colours);
    painter.end();
    // The size in pixels, not the generator's rounded millimetres.
    static const QRegularExpression physical(R"(<svg width="[^"]*" height="[^"]*")");
    const QRegularExpressionMatch match = physical.match(QString::fromLatin1(bytes.left(200)));
    if (match.hasMatch()) {
        bytes.replace(match.capturedStart(), match.capturedLength(),
                      QString(R"(<svg width="%1" height="%2")")
                          .arg(size.width())
                          .arg(size.height())
                          .toLatin1());
    }
    return bytes;
}

}  // namespace crepusk
