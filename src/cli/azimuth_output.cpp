// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/azimuth_output.h"

#include "cli/table_clock.h"
#include "cli/table_text.h"
#include "tables/azimuth_writer.h"
#include "tables/table_text.h"

namespace crepusk {

AzimuthOutput azimuthOutput(const TableOptions& options, const TablePlace& place) {
    AzimuthOutput out;
    AzimuthHeading heading{&place, options.azimuth, std::nullopt, textClockOf(options)};
    if (options.toward) {
        const GeoPoint here = geoPointOf(place);
        const EarthPoint from{here.latitudeDeg, here.longitudeEastDeg};
        const std::optional<double> bearing = initialBearingDeg(from, *options.toward);
        if (!bearing) {
            out.usage = TableText::tr(
                            "--toward %1,%2 is the place itself or its antipode: no one "
                            "direction leads there")
                            .arg(options.toward->latitudeDeg)
                            .arg(options.toward->longitudeEastDeg);
            return out;
        }
        heading.query.azimuthDeg = *bearing;
        heading.toward = AzimuthToward{*options.toward, greatCircleKm(from, *options.toward)};
    }
    const std::vector<AzimuthMatch> matches = findAzimuthDates(place, heading.query);
    if (matches.empty()) {
        //: %1 and %2 days (YYYY-MM-DD); %3 what the body does ("the sun sets"), %4 where
        //: ("within 1 degree of azimuth 299"), both in English as the table heading writes them.
        out.note =
            TableText::tr("no day from %1 to %2 on which %3 %4")
                .arg(QString::fromStdString(isoDate(heading.query.first)),
                     QString::fromStdString(isoDate(heading.query.last)),
                     QString::fromStdString(azimuthEventText(heading.query)),
                     QString::fromStdString(azimuthTargetText(heading.query, heading.toward)));
    }
    switch (options.format) {
        case TableFormat::Csv:
            out.text = writeAzimuthCsv(heading.query, matches);
            break;
        case TableFormat::Json:
            out.text = writeAzimuthJson(heading.query, matches);
            break;
        default:
            out.text = writeAzimuthText(heading, matches);
            break;
    }
    return out;
}

}  // namespace crepusk
