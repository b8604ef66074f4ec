// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/chart_output.h"

#include <QGuiApplication>

#include "chart/chart_picture.h"

namespace crepusk {

bool isPictureFormat(TableFormat format) {
    return format == TableFormat::Svg || format == TableFormat::Png;
}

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

std::unique_ptr<QCoreApplication> makeTableApplication(int& argc, char** argv, bool picture) {
    if (!picture) return std::make_unique<QCoreApplication>(argc, argv);
    // A picture needs no display: whatever platform the environment names (a
    // cron job or a service may inherit a desktop's xcb without its display),
    // it is drawn on the offscreen one, which cannot fail to start.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(onQtMessage);
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::string chartBytes(const TableOptions& options, const TablePlace& place, CivilDate today) {
    const YearChart chart = yearChart(place, options.first.year, today, options.standardTime);
    const QByteArray bytes =
        chartPicture(chart, QSize(options.width, options.height),
                     options.format == TableFormat::Svg ? PictureFormat::Svg : PictureFormat::Png);
    return bytes.toStdString();
}

}  // namespace crepusk
