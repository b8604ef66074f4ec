// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The day pictures as an image, or the bytes of a PNG or SVG file, painted
// by chart/day_chart_paint.h. Writing them to disk is the caller's.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "chart/chart_picture.h"
#include "chart/day_chart.h"
#include "chart/day_chart_paint.h"

namespace crepusk {

enum class DayPicture { Altitude, Path };

// The picture painted onto an image of size pixels.
QImage dayChartImage(const DayChart& chart, DayPicture picture, QSize size,
                     const DayChartColours& colours);

// The bytes of a PNG or SVG file of the picture at size pixels. The SVG has
// the chart's title as its title and daySummaryText as its description.
QByteArray dayChartPicture(const DayChart& chart, DayPicture picture, QSize size,
                           PictureFormat format, const DayChartColours& colours);

}  // namespace crepusk
