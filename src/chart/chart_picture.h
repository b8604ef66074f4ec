// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The year chart as a picture: an image, or the bytes of a PNG or SVG file,
// all painted by paintYearChart. Writing them to disk is the caller's.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "chart/year_chart.h"

class QPainter;

namespace crepusk {

enum class PictureFormat { Png, Svg };

// The chart painted onto an image of size pixels.
QImage chartImage(const YearChart& chart, QSize size);

// The bytes of a PNG or SVG file of the chart at size pixels. The SVG has
// the chart's title as its title and yearSummaryText as its description.
QByteArray chartPicture(const YearChart& chart, QSize size, PictureFormat format);

// An SVG picture of size pixels drawn by paint, titled and described with the
// given texts (escaped for the markup here), its size stated in pixels. Every
// chart's SVG is written through it.
QByteArray svgPicture(QSize size, const QString& title, const QString& description,
                      const std::function<void(QPainter&)>& paint);

// The year in a few sentences, for a screen reader and the SVG's
// description: the longest and shortest day, the days the sun stays up or
// down, the daylight-saving switches.
QString yearSummaryText(const YearChart& chart);

// "21 June 2026".
QString chartDateText(const YearChart& chart, int index);

}  // namespace crepusk
