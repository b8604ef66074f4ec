// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/compass_text.h"

#include <QCoreApplication>
#include <string>

#include "sky/compass_point.h"

namespace crepusk {

namespace {

struct Point {
    const char* source;
    const char* comment;
};

// The core names the points in English; each is translated with its words,
// which tell a translator what the letters stand for.
constexpr Point kPoints[] = {
    QT_TRANSLATE_NOOP3("CompassPoint", "N", "north"),
    QT_TRANSLATE_NOOP3("CompassPoint", "NNE", "north-north-east"),
    QT_TRANSLATE_NOOP3("CompassPoint", "NE", "north-east"),
    QT_TRANSLATE_NOOP3("CompassPoint", "ENE", "east-north-east"),
    QT_TRANSLATE_NOOP3("CompassPoint", "E", "east"),
    QT_TRANSLATE_NOOP3("CompassPoint", "ESE", "east-south-east"),
    QT_TRANSLATE_NOOP3("CompassPoint", "SE", "south-east"),
    QT_TRANSLATE_NOOP3("CompassPoint", "SSE", "south-south-east"),
    QT_TRANSLATE_NOOP3("CompassPoint", "S", "south"),
    QT_TRANSLATE_NOOP3("CompassPoint", "SSW", "south-south-west"),
    QT_TRANSLATE_NOOP3("CompassPoint", "SW", "south-west"),
    QT_TRANSLATE_NOOP3("CompassPoint", "WSW", "west-south-west"),
    QT_TRANSLATE_NOOP3("CompassPoint", "W", "west"),
    QT_TRANSLATE_NOOP3("CompassPoint", "WNW", "west-north-west"),
    QT_TRANSLATE_NOOP3("CompassPoint", "NW", "north-west"),
    QT_TRANSLATE_NOOP3("CompassPoint", "NNW", "north-north-west"),
};

}  // namespace

QString compassPointText(double azimuthDeg) {
    const std::string english(compassPoint(azimuthDeg));
    for (const Point& point : kPoints) {
        if (english == point.source) {
            return QCoreApplication::translate("CompassPoint", point.source, point.comment);
        }
    }
    return QString::fromStdString(english);
}

}  // namespace crepusk
