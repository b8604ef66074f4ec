// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/day_chart_picture.h"

#include <QBuffer>
#include <QPainter>

namespace crepusk {

namespace {

// Any picture kind other than Altitude draws the path picture, so a new DayPicture value would
// fall into the path branch.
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
    // The SVG is painted by the same routine through a callback, with the chart's title and
    // daySummaryText passed as the file's title and description.
    if (format == PictureFormat::Svg) {
        return svgPicture(
            size, QString::fromStdString(chart.title), daySummaryText(chart),
            [&](QPainter& painter) { paint(painter, chart, picture, size, colours); });
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded straight into bytes through the buffer, so the PNG file's contents are
    // returned without touching the disk.
    dayChartImage(chart, picture, size, colours).save(&buffer, "PNG");
    return bytes;
}

}  // namespace crepusk
