// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Painting the day pictures: the one routine behind the Day window's two
// pictures and crepusk-table's --chart day and --chart path.
//
// The altitude picture: the sun's altitude (with refraction) over the day's
// hours, the moon's dashed in a second colour, the horizon, the civil,
// nautical and astronomical twilight bands shaded behind and darker the
// deeper, markers at the sun's rise, transit and set with their times, a
// line at now. The sky-path picture: the sky seen from above, north up and
// east to the right, azimuth around the circle and altitude from the rim
// (0 degrees) to the centre (90); the sun's path with its hours, the moon's,
// and the two solstices' paths faint behind.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <optional>

#include "chart/day_chart.h"

class QFontMetricsF;
class QPainter;
class QPalette;

namespace crepusk {

// The colours of the pictures, taken from a palette: the background is the
// palette's Base and the texts its Text; the twilight bands blend Base
// towards Highlight, a step more for each band; the sun is drawn in a strong
// orange and the moon in the text colour (both dark on a light Base and
// light on a dark one), now in vermilion.
struct DayChartColours {
    QColor background, text, grid, sun, moon, now, solstice;
    QColor bands[4];  // civil, nautical, astronomical twilight, night
};
DayChartColours dayChartColours(const QPalette& palette);

// Where the altitude picture puts the day (a minute of elapsed time from
// local midnight) and an altitude, and the way back.
struct AltitudeFrame {
    QRectF plot;
    double length = 1440;  // minutes of the day
    double lowest = -30, highest = 90;
    QPointF at(double minute, double altitude) const;
    double minuteAt(double x) const;  // clamped into the day
};
// The frame for a picture of size whose texts are set in fm's font.
AltitudeFrame altitudeFrame(const DayChart& chart, QSize size, const QFontMetricsF& fm);

// The circle of the sky-path picture.
struct PathFrame {
    QPointF centre;
    double radius = 1;
    QPointF at(double altitude, double azimuth) const;
};
PathFrame pathFrame(QSize size, double lineHeight);

// Paint over (0, 0, size) of the painter's device; cursor, when given, is a
// minute of the day marked with a line (altitude) or a ring on the sun's
// path (sky path).
void paintAltitudePicture(QPainter& painter, const DayChart& chart, QSize size,
                          const DayChartColours& colours, std::optional<double> cursor = {});
void paintPathPicture(QPainter& painter, const DayChart& chart, QSize size,
                      const DayChartColours& colours, std::optional<double> cursor = {});

// The minute of the day whose sun (above the horizon) lies nearest point on
// the sky-path picture; nothing when the sun is down all day.
std::optional<double> pathMinuteNear(const DayChart& chart, const PathFrame& frame, QPointF point);

}  // namespace crepusk
