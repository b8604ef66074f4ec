// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/chart_output.h"

#include <QGuiApplication>

#include "chart/chart_picture.h"

namespace crepusk {

bool isPictureFormat(TableFormat format) {
    return format == TableFormat::Svg || format == TableFormat::Png;
}

std::unique_ptr<QCoreApplication> makeTableApplication(int& argc, char** argv, bool picture) {
    if (!picture) return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
