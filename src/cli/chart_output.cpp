// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/chart_output.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPalette>

#include "chart/chart_picture.h"
#include "chart/day_chart_picture.h"

using namespace crepusk;

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's messages, less the one that a session without a runtime folder (a
// script run by cron or as root) would get on every picture: it changes
// nothing for a picture.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
    if (qtHandler) qtHandler(type, context, text);
}

}  // namespace

QCoreApplication* crepusk_picture_application(int* argc, char** argv) {
    // A picture needs no display: whatever platform the environment names (a
    // cron job or a service may inherit a desktop's xcb without its display),
    // it is drawn on the offscreen one, which cannot fail to start.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(onQtMessage);
    return new QGuiApplication(*argc, argv);
}

void crepusk_picture_bytes(const TableOptions* options, const TablePlace* place,
                           const CivilDate* today, std::string* bytes) {
    const PictureFormat format =
        options->format == TableFormat::Svg ? PictureFormat::Svg : PictureFormat::Png;
    const QSize size(options->width, options->height);
    if (options->chart != ChartKind::Year) {
        // Now is marked when the day is today (SOURCE_DATE_EPOCH's day and
        // moment when that is set).
        const std::int64_t now = qEnvironmentVariableIsEmpty("SOURCE_DATE_EPOCH")
                                     ? QDateTime::currentSecsSinceEpoch()
                                     : qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong();
        const DayChart chart = dayChart(
            *place, options->first, options->first == *today ? std::optional(now) : std::nullopt,
            options->standardTime);
        *bytes =
            dayChartPicture(
                chart, options->chart == ChartKind::Day ? DayPicture::Altitude : DayPicture::Path,
                size, format, dayChartColours(QPalette()))
                .toStdString();
        return;
    }
    const YearChart chart = yearChart(*place, options->first.year, *today, options->standardTime);
    *bytes = chartPicture(chart, size, format).toStdString();
}
