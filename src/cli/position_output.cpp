// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/position_output.h"

#include "cli/table_clock.h"
#include "tables/day_track.h"
#include "tables/track_writer.h"

namespace crepusk {

std::string positionOutput(const TableOptions& options, const TablePlace& place) {
    // --at: a single row at a single moment.
    if (options.position == PositionAction::At) {
        const TrackRow row = positionRow(
            place,
            momentOfReading(place, options.at.value_or(ClockReading{}), options.standardTime),
            options.track);
        const TrackHeading heading{
            &place, clockAt(place, row.utcSeconds, options.standardTime).date, options.track, {}};
        // JSON and text for one position need only the track settings and the row; CSV needs the
        // heading and gets the row as a one-element span.
        if (options.format == TableFormat::Json) return writePositionJson(options.track, row);
        if (options.format == TableFormat::Csv) return writeTrackCsv(heading, std::span(&row, 1));
        return writePositionText(options.track, row);
    }
    // --track: the rows of options.first, stepped as options.track says.
    const std::vector<TrackRow> rows = dayTrack(place, options.first, options.track);
    const TrackHeading heading{&place, options.first, options.track, textClockOf(options)};
    // Any format other than Json and Csv gets text, written with the --clock clock held in the
    // heading.
    if (options.format == TableFormat::Json) return writeTrackJson(heading, rows);
    if (options.format == TableFormat::Csv) return writeTrackCsv(heading, rows);
    return writeTrackText(heading, rows);
}

}  // namespace crepusk
