// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_picture.h"

#include <QBuffer>
#include <QCoreApplication>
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
    QString dates;
    for (const int index : days) {
        const QString date = chartDateText(chart, index);
        //: Two dates of daylight-saving switches; a third is joined the same way.
        dates =
            dates.isEmpty()
                ? date
                : QCoreApplication::translate("crepusk::YearChart", "%1 and %2").arg(dates, date);
    }
    return dates;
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
    //: A month's name in a date of the year chart ("21 June 2026").
    static const std::array<const char*, 12> kMonths = {
        QT_TRANSLATE_NOOP("crepusk::YearChart", "January"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "February"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "March"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "April"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "May"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "June"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "July"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "August"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "September"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "October"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "November"),
        QT_TRANSLATE_NOOP("crepusk::YearChart", "December")};
    const CivilDate date = chart.rows.at(static_cast<std::size_t>(index)).date;
    //: A date of the year chart: %1 the day, %2 the month's name, %3 the year.
    return QCoreApplication::translate("crepusk::YearChart", "%1 %2 %3")
        .arg(QString::number(date.day),
             QCoreApplication::translate("crepusk::YearChart",
                                         kMonths[static_cast<std::size_t>(date.month - 1)]),
             QString::number(date.year));
}

QString yearSummaryText(const YearChart& chart) {
    const YearSummary summary = yearSummary(chart);
    QStringList sentences;
    //: The first sentence of a year chart's description: %1 the place and year.
    sentences << QCoreApplication::translate("crepusk::YearChart", "%1.")
                     .arg(QString::fromStdString(chart.title));
    if (summary.longest && summary.shortest) {
        //: %1 and %3 are dates, %2 and %4 lengths of daylight (hours:minutes).
        sentences << QCoreApplication::translate(
                         "crepusk::YearChart",
                         "Longest day %1, %2 of daylight; shortest day %3, %4.")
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
    if (up > 0) {
        sentences << QCoreApplication::translate("crepusk::YearChart",
                                                 "The sun is up all day on %n days.", nullptr, up);
    }
    if (down > 0) {
        sentences << QCoreApplication::translate(
            "crepusk::YearChart", "The sun is down all day on %n days.", nullptr, down);
    }
    if (!summary.dstStarts.empty() || !summary.dstEnds.empty()) {
        const QString starts = datesText(chart, summary.dstStarts);
        const QString ends = datesText(chart, summary.dstEnds);
        if (summary.dstEnds.empty()) {
            sentences << QCoreApplication::translate("crepusk::YearChart",
                                                     "Daylight saving starts on %1.")
                             .arg(starts);
        } else if (summary.dstStarts.empty()) {
            sentences << QCoreApplication::translate("crepusk::YearChart",
                                                     "Daylight saving ends on %1.")
                             .arg(ends);
        } else {
            //: %1 and %2 are dates (or two dates joined by "and").
            sentences << QCoreApplication::translate("crepusk::YearChart",
                                                     "Daylight saving starts on %1 and ends on %2.")
                             .arg(starts, ends);
        }
    } else {
        sentences << QCoreApplication::translate("crepusk::YearChart",
                                                 "No daylight-saving switch.");
    }
    return sentences.join(' ');
}

}  // namespace crepusk
