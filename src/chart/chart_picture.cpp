// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>
#include <array>

#include "chart/year_chart_paint.h"

namespace crepusk {

namespace {

QString lengthText(int minutes) {
    return QString("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString datesText(const YearChart& chart, const std::vector<int>& days) {
    QStringList dates;
    for (const int index : days) dates << chartDateText(chart, index);
    return dates.join(" and ");
}

}  // namespace

QImage chartImage(const YearChart& chart, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintYearChart(painter, chart, size);
    return image;
}

QByteArray chartPicture(const YearChart& chart, QSize size, PictureFormat format) {
    if (format == PictureFormat::Svg) {
        return svgPicture(size, QString::fromStdString(chart.title), yearSummaryText(chart),
                          [&](QPainter& painter) { paintYearChart(painter, chart, size); });
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    chartImage(chart, size).save(&buffer, "PNG");
    return bytes;
}

QByteArray svgPicture(QSize size, const QString& title, const QString& description,
                      const std::function<void(QPainter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(96);
    // The generator writes both into the markup as they are: a place named
    // "Trinidad & Tobago" is escaped here, or no XML reader takes the file.
    svg.setTitle(title.toHtmlEscaped());
    svg.setDescription(description.toHtmlEscaped());
    QPainter painter(&svg);
    paint(painter);
    painter.end();
    // The generator gives the size in millimetres, rounded, which renderers
    // turn back into a pixel more or less; the size is the pixels asked for.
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

QString chartDateText(const YearChart& chart, int index) {
    static const std::array<const char*, 12> kMonths = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    const CivilDate date = chart.rows.at(static_cast<std::size_t>(index)).date;
    return QString("%1 %2 %3")
        .arg(date.day)
        .arg(kMonths[static_cast<std::size_t>(date.month - 1)])
        .arg(date.year);
}

QString yearSummaryText(const YearChart& chart) {
    const YearSummary summary = yearSummary(chart);
    QStringList sentences;
    sentences << QString::fromStdString(chart.title) + ".";
    if (summary.longest && summary.shortest) {
        sentences << QString("Longest day %1, %2 of daylight; shortest day %3, %4.")
                         .arg(chartDateText(chart, summary.longest->first),
                              lengthText(summary.longest->second),
                              chartDateText(chart, summary.shortest->first),
                              lengthText(summary.shortest->second));
    }
    // Whole days only: a day on which the sun rises or sets is not counted.
    int up = 0, down = 0;
    for (const DayRow& row : chart.rows) {
        const std::optional<int> length = dayLengthMinutes(row);
        up += length == 24 * 60;
        down += length == 0;
    }
    if (up > 0) sentences << QString("The sun is up all day on %1 days.").arg(up);
    if (down > 0) sentences << QString("The sun is down all day on %1 days.").arg(down);
    if (!summary.dstStarts.empty() || !summary.dstEnds.empty()) {
        QStringList parts;
        if (!summary.dstStarts.empty()) {
            parts << "starts on " + datesText(chart, summary.dstStarts);
        }
        if (!summary.dstEnds.empty()) parts << "ends on " + datesText(chart, summary.dstEnds);
        sentences << "Daylight saving " + parts.join(" and ") + ".";
    } else {
        sentences << "No daylight-saving switch.";
    }
    return sentences.join(' ');
}

}  // namespace crepusk
