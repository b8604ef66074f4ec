// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of crepusk-table, parsed into a value: what place, which
// days, what format, where to. Nothing here reads files or computes times.

#include <QString>
#include <QStringList>
#include <optional>

#include "civil/civil_date.h"
#include "platform/clock_text.h"
#include "sky/bearing.h"
#include "tables/azimuth_search.h"
#include "tables/day_columns.h"
#include "tables/day_table.h"
#include "tables/day_track.h"
#include "tables/moment.h"
#include "tables/sky_state.h"

namespace crepusk {

enum class TableFormat { Text, Csv, Ics, Json, Svg, Png };
enum class TablePeriod { Day, Month, Year };
enum class TableMethod { Almanac, Precise };
// The picture --format svg or png draws: the year's daylight chart, the
// day's altitudes, or the day's path over the sky (--chart).
enum class ChartKind { Year, Day, Path };
// Where a body stands: at one moment (--at) or through a day (--track).
enum class PositionAction { None, At, Track };

// What the program does: write a table, or answer one question for scripts.
enum class TableAction {
    Table,  // the rows of the period
    Next,   // --next: the next moment of an event plus an offset
    Wait,   // --wait: sleep until that moment
    Is,     // --is: whether the sun is in a state now (exit status)
    State,  // --state: the sun's state now
};

// A coordinate as the location dialog holds it: degree and minute digits and
// a direction letter (upper case). Minutes of one digit are minutes ("5" is 05).
struct TypedCoordinate {
    QString degrees, minutes, direction;
};

struct TableOptions {
    bool help = false;
    bool version = false;
    // The place: a city, a place of the gazetteer, coordinates with a zone,
    // or none of them (the default place).
    std::optional<QString> city;
    std::optional<QString> place;  // --place: the best match of the gazetteer
    // --list-places: list the gazetteer's matches for this text, and nothing else.
    std::optional<QString> listPlaces;
    std::optional<TypedCoordinate> latitude, longitude;
    // The zone table's entry for --zone; for an offset ("+5:45") that no
    // entry has, an entry made for it ("UTC+5:45 ()  +5:45").
    std::optional<QString> zoneEntry;
    std::optional<DstMode> dst;  // --dst; nothing: the place's own choice
    // --tz: the time-zone database id whose dates "auto" follows, in place of
    // the city's own id (or the United States rule); checked when the place
    // is resolved.
    std::optional<QString> zoneId;
    TablePeriod period = TablePeriod::Month;
    CivilDate first, last;  // the days to write, both included
    TableFormat format = TableFormat::Text;
    bool standardTime = false;
    // --clock: the clock of the text tables' times; nothing: "HH:MM".
    std::optional<ClockStyle> clock;
    std::optional<QString> output;  // nothing: standard output
    TableMethod method = TableMethod::Almanac;
    double elevation = 0;              // --elevation, metres
    std::optional<ColumnSet> columns;  // --columns (and --angle's two); nothing: the default
    std::optional<double> angle;       // --angle, degrees
    // --events: the event columns an iCalendar file has, in the order given;
    // empty: sunrise and sunset.
    QStringList icsEvents;
    std::optional<int> alarmMinutes;  // --alarm: minutes after each event (negative: before)
    // --moon: the moon's columns (and calendar events) as well.
    bool moon = false;
    // --moon-phases: the principal phases of the period, one line each, instead
    // of the days.
    bool moonPhases = false;

    // --seasons: the equinoxes and solstices of the period's year, in place
    // of the days.
    bool seasons = false;
    // --extremes: a year table notes its record days (tables/year_extremes.h).
    bool extremes = false;

    // --width, --height: the size of a picture (--format svg or png), in pixels.
    int width = 1000, height = 600;

    ChartKind chart = ChartKind::Year;

    // --at and --track: the body, the moment (--at), the step (--track) and
    // the height of the object whose shadow is given.
    PositionAction position = PositionAction::None;
    std::optional<ClockReading> at;
    TrackOptions track;

    // --find-azimuth or --toward: the days the sun or the moon rises, sets or
    // crosses an altitude in a direction (first and last are the period's);
    // with --toward the azimuth is the bearing to that point, worked out once
    // the place is known.
    bool findAzimuth = false;
    AzimuthQuery azimuth;
    std::optional<EarthPoint> toward;

    TableAction action = TableAction::Table;
    QString event;                     // --next, --wait: an event column's name
    int offsetMinutes = 0;             // --offset, added to the event
    std::optional<ClockReading> now;   // --now; nothing: the system's clock
    SkyState isState = SkyState::Day;  // --is
};

struct ParsedOptions {
    std::optional<TableOptions> options;
    QString error;  // a usage error, one sentence, when options is empty
};

// Parses the arguments (without the program name). today is the day the
// default period (today's month) is taken from.
ParsedOptions parseTableOptions(const QStringList& arguments, CivilDate today);

// The --help text: usage, options and an example, under 24 lines.
QString tableHelpText();

}  // namespace crepusk
