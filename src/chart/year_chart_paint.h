// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Painting the year chart: the one routine behind the window's chart and the
// PNG and SVG pictures.
//
// The bands, darkest to lightest, are a sequential dark-blue-to-light-yellow
// scale whose lightness rises by a clear step from each band to the next, so
// that they read in grey print and for readers who cannot tell red from
// green; sunrise and sunset are near-black lines, solar noon a thin dashed
// grey line and today a vermilion line.

#include <QColor>
#include <QSize>

#include "chart/year_chart.h"

class QPainter;

namespace crepusk {

// The fill of a band.
QColor skyBandColour(SkyBand band);

// The colour of the sunrise and sunset lines.
inline const QColor kRiseSetLineColour(0x1B, 0x1B, 0x1B);

// Paints chart over the rectangle (0, 0, size) of the painter's device: a
// white background, the title, the bands day by day, the sunrise, sunset and
// solar noon lines, today, the hours and months, the legend.
void paintYearChart(QPainter& painter, const YearChart& chart, QSize size);

}  // namespace crepusk
