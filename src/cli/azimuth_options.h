// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// crepusk-table's date search by direction: --find-azimuth or --toward, with
// --tolerance, --body, --event, --altitude, --from and --to, --phase-min.

#include <QCommandLineParser>
#include <QString>
#include <optional>

#include "civil/civil_date.h"
#include "sky/bearing.h"

namespace crepusk {

struct TableOptions;

// Reads the search's options into options.azimuth (options.findAzimuth set
// when --find-azimuth or --toward is given), after the period, the format and
// the other choices have been read. The period defaults to today's year.
// Returns a usage error, one sentence, or an empty text.
QString readAzimuthChoices(const QCommandLineParser& parser, TableOptions& options,
                           CivilDate today);

// "40.7484,-73.9857" (decimal degrees, north and east positive) or
// "40.44N,73.59W" (degrees.minutes and a direction letter, as the location
// dialog has them); a space may follow the comma. Nothing for any other text
// or a coordinate out of range.
std::optional<EarthPoint> readEarthPoint(const QString& text);

}  // namespace crepusk
