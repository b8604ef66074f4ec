// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_options.h"

#include <algorithm>

#include <QCommandLineParser>
#include <QRegularExpression>

#include "civil/zone_table.h"
#include "cli/azimuth_options.h"
#include "cli/table_clock.h"
#include "cli/table_text.h"
#include "tables/next_event.h"

namespace crepusk {

namespace {

// Thrown by the readers below and caught only in parseTableOptions, which turns it into the usage
// error; the message is one sentence, already translated.
struct Failure {
    QString message;
};

// "40.45N", "74W", "151.13e": degrees, optional minutes, a direction letter.
TypedCoordinate readCoordinate(const QString& option, const QString& text, int maxDegrees,
                               const QString& letters) {
    // Degrees take one to three digits and minutes one or two; \z anchors at the very end, so a
    // trailing newline does not match either. Any letter passes the pattern and the allowed
    // letters are checked afterwards, with the same hint.
    static const QRegularExpression pattern(R"(^(\d{1,3})(?:\.(\d{1,2}))?([A-Za-z])\z)");
    const QRegularExpressionMatch match = pattern.match(text);
    // Upper-casing lets "151.13e" stand for E.
    const QString direction = match.hasMatch() ? match.captured(3).toUpper() : QString();
    // The example in the hint follows the option: 40.45N for lat, 74.00W for any other.
    const QString hint =
        TableText::tr("--%1 takes degrees.minutes and %2 or %3, as in %4; \"%5\" is not")
            .arg(option, letters.at(0), letters.at(1), option == "lat" ? "40.45N" : "74.00W", text);
    if (!match.hasMatch() || !letters.contains(direction)) throw Failure{hint};
    // Minutes keep their digits as typed: "40.5N" reads as 40 degrees 5 minutes, not 50.
    TypedCoordinate coordinate{match.captured(1), match.captured(2), direction};
    // "74W" gets "00" minutes, so the coordinate always has both parts.
    if (coordinate.minutes.isEmpty()) coordinate.minutes = "00";
    const int degrees = coordinate.degrees.toInt();
    const int minutes = coordinate.minutes.toInt();
    // At the limit only whole degrees pass: with maxDegrees 90, "90N" is accepted while "90.01N"
    // and "91N" are refused, as is "10.60N" for its minutes.
    if (minutes >= 60 || degrees > maxDegrees || (degrees == maxDegrees && minutes > 0)) {
        throw Failure{
            TableText::tr("--%1 %2 is out of range (at most %3 degrees, minutes below 60)")
                .arg(option, text, QString::number(maxDegrees))};
    }
    return coordinate;
}

// "+5:45", "-9:30", "+12:45": the zone table's first entry with that
// offset, else an entry made for it. Offsets run from -12:00 to +14:00.
std::optional<QString> zoneEntryOfOffset(const QString& text) {
    // The UTC prefix is optional and any case, and the text is trimmed first, so " utc+5:45 "
    // matches; a text that is no offset gives nullopt, and zoneEntryOf then tries it as a code.
    static const QRegularExpression pattern(R"(^(?:UTC)?([+-])(\d{1,2}):(\d{2})\z)",
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).toInt();
    // The sign applies to the whole: "-9:30" gives -570 minutes.
    const int total = (match.captured(1) == "-" ? -1 : 1) * (hours * 60 + minutes);
    // The range is -720 to +840 minutes; "+14:30" (870) throws here rather than being tried as a
    // code.
    if (minutes >= 60 || total < -12 * 60 || total > 14 * 60) {
        throw Failure{TableText::tr("--zone %1 is out of range (offsets run from -12:00 to +14:00)")
                          .arg(text)};
    }
    // The table is scanned in order and the first entry with the same offset wins, so the table's
    // order decides among zones that share an offset.
    for (std::string_view entry : zoneEntries()) {
        if (zoneOffsetMinutes(zoneOffsetOf(entry)) == total) {
            return QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
        }
    }
    // Hours are written unpadded and minutes with two digits, so "+05:45" and "+5:45" both become
    // "+5:45".
    const QString offset =
        QString("%1%2:%3").arg(match.captured(1)).arg(hours).arg(minutes, 2, 10, QChar(u'0'));
    // A made entry repeats the offset: "+5:45" with no table match gives "UTC+5:45 ()  +5:45".
    return QString("UTC%1 ()  %1").arg(offset);
}

QString zoneEntryOf(const QString& code) {
    // Offsets are tried first; an offset out of range throws there and never reaches the code
    // search.
    if (const auto entry = zoneEntryOfOffset(code)) return *entry;
    const QString upper = code.trimmed().toUpper();
    for (std::string_view entry : zoneEntries()) {
        // Only a three-letter text can match, compared trimmed and upper-cased, so "est" finds the
        // EST entry.
        if (QString::fromStdString(zoneCodeOf(entry)) == upper && upper.size() == 3) {
            return QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
        }
    }
    throw Failure{
        TableText::tr("unknown zone \"%1\"; the zones are the codes of the location dialog's "
                      "list, such as EST, WUT or E09, or an offset such as +5:45")
            .arg(code)};
}

// Names match exactly and by case: "Auto" is refused.
DstMode dstModeOf(const QString& text) {
    if (text == "auto") return DstMode::Auto;
    if (text == "on") return DstMode::On;
    if (text == "off") return DstMode::Off;
    throw Failure{TableText::tr("--dst takes auto, on or off, not \"%1\"").arg(text)};
}

// Exact, case-sensitive names, as in dstModeOf; anything else throws with the full list.
TableFormat formatOf(const QString& text) {
    if (text == "text") return TableFormat::Text;
    if (text == "csv") return TableFormat::Csv;
    if (text == "ics") return TableFormat::Ics;
    if (text == "json") return TableFormat::Json;
    if (text == "svg") return TableFormat::Svg;
    if (text == "png") return TableFormat::Png;
    throw Failure{
        TableText::tr("--format takes text, csv, ics, json, svg or png, not \"%1\"").arg(text)};
}

// Reads "YYYY", "YYYY-MM" or "YYYY-MM-DD" (by the number of parts expected).
CivilDate readDate(const QString& option, const QString& text, int parts) {
    // Each later part needs the earlier one, and \z forbids anything after, so "2025-3" (a
    // one-digit month) does not match at all.
    static const QRegularExpression pattern(R"(^(\d{4})(?:-(\d{2}))?(?:-(\d{2}))?\z)");
    // Indexed by the expected number of parts, 1 to 3; the empty first entry is never shown.
    const char* const forms[] = {"", QT_TRANSLATE_NOOP("TableText", "YYYY, as 2025"),
                                 QT_TRANSLATE_NOOP("TableText", "YYYY-MM, as 2025-03"),
                                 QT_TRANSLATE_NOOP("TableText", "YYYY-MM-DD, as 2025-03-01")};
    const QRegularExpressionMatch match = pattern.match(text);
    // given counts the parts present, 0 when nothing matches; a form with more or fewer parts than
    // expected is refused, so --date 2025-03 fails.
    const int given = !match.hasMatch()              ? 0
                      : !match.captured(3).isEmpty() ? 3
                      : !match.captured(2).isEmpty() ? 2
                                                     : 1;
    if (given != parts) {
        throw Failure{TableText::tr("--%1 takes %2, not \"%3\"")
                          .arg(option, TableText::tr(forms[parts]), text)};
    }
    const int year = match.captured(1).toInt();
    // Missing parts default to 1: --year 2025 gives 2025-01-01 and --month 2025-03 gives
    // 2025-03-01.
    const int month = parts >= 2 ? match.captured(2).toInt() : 1;
    const int day = parts == 3 ? match.captured(3).toInt() : 1;
    // Year 0000 is refused, and the day is held to daysInMonth, so a 31st in a 30-day month fails.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        throw Failure{TableText::tr("--%1 %2 is not a day of the calendar").arg(option, text)};
    }
    return {year, month, day};
}

// Exact names only, like the other named choices.
TableMethod methodOf(const QString& text) {
    if (text == "almanac") return TableMethod::Almanac;
    if (text == "precise") return TableMethod::Precise;
    throw Failure{TableText::tr("--method takes almanac or precise, not \"%1\"").arg(text)};
}

double numberOf(const QString& option, const QString& text, double low, double high) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The range test is negated as a whole so that NaN, which fails every comparison, is refused
    // too; both bounds are inclusive.
    if (!ok || !(value >= low && value <= high)) {
        throw Failure{TableText::tr("--%1 takes a number from %2 to %3, not \"%4\"")
                          .arg(option, QString::number(low), QString::number(high), text)};
    }
    return value;
}

ColumnSet columnsOf(const QString& text) {
    // "all" is tested on the whole trimmed text, before any splitting.
    if (text.trimmed() == "all") return allColumns();
    ColumnSet columns;
    // Names are split on commas, trimmed one by one and kept in the order given.
    for (const QString& name : text.split(',')) {
        const DayColumn* column = findColumn(name.trimmed().toStdString());
        if (!column) {
            QStringList names;
            for (const DayColumn& known : dayColumns()) names << QString::fromUtf8(known.name);
            // The error lists every known column, in the order of dayColumns().
            throw Failure{TableText::tr("--columns: no column \"%1\"; the columns are %2, or all")
                              .arg(name.trimmed(), names.join(", "))};
        }
        columns.push_back(column);
    }
    return columns;
}

// "-0:30", "+1:15", "2:00": hours and minutes, at most a day either way.
int readOffset(const QString& option, const QString& text) {
    // The sign is optional, so "2:00" reads as +120 minutes.
    static const QRegularExpression pattern(R"(^([+-]?)(\d{1,2}):(\d{2})\z)");
    const QRegularExpressionMatch match = pattern.match(text);
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).toInt();
    // 24:00 is the largest: "24:00" gives 1440 while "24:01" and "25:00" are refused; a failed
    // match also lands here.
    if (!match.hasMatch() || minutes >= 60 || hours * 60 + minutes > 24 * 60) {
        throw Failure{TableText::tr("--%1 takes [+-]H:MM up to 24:00, as -0:30, not \"%2\"")
                          .arg(option, text)};
    }
    // "-0:30" gives -30 and "+1:15" gives 75.
    return (match.captured(1) == "-" ? -1 : 1) * (hours * 60 + minutes);
}

// "2026-03-29T01:30", with ":SS" and "Z" or "+02:00" optional: without a
// zone, the place's clock.
ClockReading readMoment(const QString& option, const QString& text) {
    // Groups 1 to 3 hold the date, 4 to 6 the time, 7 the whole zone, 8 its sign, 9 and 10 its
    // hours and minutes.
    static const QRegularExpression pattern(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2}))?(Z|([+-])(\d{2}):(\d{2}))?\z)");
    const QRegularExpressionMatch match = pattern.match(text);
    // An absent group captures empty text whose toInt is 0, so missing seconds count as 0 and the
    // zone checks pass when no zone is given.
    const auto number = [&](int i) { return match.captured(i).toInt(); };
    // Zone hours of at most 14 pass, so "+15:00" is refused while "+14:59" gets through this
    // check.
    const bool valid = match.hasMatch() && number(1) >= 1 && number(2) >= 1 && number(2) <= 12 &&
                       number(3) >= 1 && number(3) <= daysInMonth(number(1), number(2)) &&
                       number(4) < 24 && number(5) < 60 && number(6) < 60 && number(9) <= 14 &&
                       number(10) < 60;
    if (!valid) {
        throw Failure{
            TableText::tr("--%1 takes a local time YYYY-MM-DDTHH:MM[:SS], optionally with Z "
                          "or +HH:MM, as 2026-03-29T01:30; \"%2\" is not one")
                .arg(option, text)};
    }
    // Seconds of the day: 01:30 gives 5400; the offset starts unset, meaning the place's own
    // clock.
    ClockReading reading{{number(1), number(2), number(3)},
                         number(4) * 3600 + number(5) * 60 + number(6),
                         std::nullopt};
    // "Z" fixes the offset at 0; a "+HH:MM" sets signed minutes, so "-05:30" gives -330.
    if (match.captured(7) == "Z") reading.utcOffsetMinutes = 0;
    if (!match.captured(8).isEmpty()) {
        reading.utcOffsetMinutes =
            (match.captured(8) == "-" ? -1 : 1) * (number(9) * 60 + number(10));
    }
    return reading;
}

QString eventOf(const QString& option, const QString& name) {
    // A name findEventColumn knows is returned unchanged; the lookup is exact.
    if (findEventColumn(name.toStdString())) return name;
    QStringList names;
    // The error lists eventNames() in their order.
    for (std::string_view known : eventNames()) {
        names << QString::fromUtf8(known.data(), static_cast<qsizetype>(known.size()));
    }
    throw Failure{TableText::tr("--%1 takes one of %2; \"%3\" is not one")
                      .arg(option, names.join(", "), name)};
}

// --events: the columns a calendar writes an event of each day for, those of
// the sun's crossings that have a summary; the others (solar noon, golden and
// blue hours, angles) are refused, not met with an empty calendar.
QString calendarEventOf(const QString& name) {
    QStringList names;
    for (const DayColumn& column : dayColumns()) {
        // Only event columns with an iCalendar summary count, and the same filter builds the list
        // in the error, so the message names exactly the accepted names.
        if (!column.event || column.icsSummary.empty()) continue;
        const QString known =
            QString::fromUtf8(column.name.data(), static_cast<qsizetype>(column.name.size()));
        // Compared with the trimmed name passed in, by case.
        if (known == name) return name;
        names << known;
    }
    throw Failure{TableText::tr("--events takes one or more of %1; \"%2\" is not one")
                      .arg(names.join(", "), name)};
}

SkyState stateOf(const QString& name) {
    // skyStateNamed decides; any name it does not know throws with the five accepted names.
    if (const std::optional<SkyState> state = skyStateNamed(name.toStdString())) return *state;
    throw Failure{
        TableText::tr("--is takes day, civil, nautical, astronomical or night, not \"%1\"")
            .arg(name)};
}

// --events and --alarm, for iCalendar only.
void readCalendarChoices(const QCommandLineParser& parser, TableOptions& options) {
    const bool events = parser.isSet("events"), alarm = parser.isSet("alarm");
    // Either option refuses any format but ics and every question; the questions are read from the
    // parser directly.
    if ((events || alarm) &&
        (options.format != TableFormat::Ics || parser.isSet("next") || parser.isSet("wait") ||
         parser.isSet("is") || parser.isSet("state"))) {
        throw Failure{TableText::tr("--events and --alarm go with a table of --format ics")};
    }
    // The alarm reads like --offset: "-0:30" gives -30 minutes.
    if (alarm) options.alarmMinutes = readOffset("alarm", parser.value("alarm"));
    if (!events) return;
    // Each comma-separated name is trimmed and checked; order is kept in icsEvents and a name
    // given twice throws.
    for (const QString& name : parser.value("events").split(u',')) {
        const QString event = calendarEventOf(name.trimmed());
        if (options.icsEvents.contains(event)) {
            throw Failure{TableText::tr("--events names %1 twice").arg(event)};
        }
        options.icsEvents << event;
    }
}

// --seasons and --extremes, for tables only.
void readYearChoices(const QCommandLineParser& parser, TableOptions& options) {
    // Both flags are stored before any check and then tested against options.action, so this must
    // come after readAction.
    options.seasons = parser.isSet("seasons");
    options.extremes = parser.isSet("extremes");
    if ((options.seasons || options.extremes) && options.action != TableAction::Table) {
        throw Failure{
            TableText::tr("--seasons and --extremes make tables; they do not go with --next, "
                          "--wait, --is or --state")};
    }
    // --seasons stands alone among the table options: --extremes, columns, --angle, calendar
    // choices, --elevation and both moon options are refused with it.
    if (options.seasons &&
        (options.extremes || parser.isSet("columns") || parser.isSet("angle") ||
         parser.isSet("events") || parser.isSet("alarm") || parser.isSet("elevation") ||
         parser.isSet("moon") || parser.isSet("moon-phases"))) {
        throw Failure{TableText::tr(
            "--seasons lists the year's four moments; --extremes, --columns, --angle, "
            "--elevation, --events, --alarm and the moon do not go with it")};
    }
    // --extremes marks days of a table, so the phases-only listing cannot carry it.
    if (options.extremes && parser.isSet("moon-phases")) {
        throw Failure{TableText::tr(
            "--extremes notes the days of a table, which --moon-phases does not write")};
    }
    // --extremes needs a year period; --date, --month and the default month are refused.
    if (options.extremes && options.period != TablePeriod::Year) {
        throw Failure{TableText::tr("--extremes notes the records of a year: give --year")};
    }
    // ics is refused; text, csv and json tables take the notes.
    if (options.extremes && options.format == TableFormat::Ics) {
        throw Failure{
            TableText::tr("--extremes notes days in text, csv and json tables, not in ics")};
    }
}

// --next, --wait, --is, --state and what goes with them.
void readAction(const QCommandLineParser& parser, TableOptions& options) {
    // The booleans add as 0 or 1, so giving more than one of the four throws.
    const bool next = parser.isSet("next"), wait = parser.isSet("wait");
    const bool is = parser.isSet("is"), state = parser.isSet("state");
    if (next + wait + is + state > 1)
        throw Failure{TableText::tr("give one of --next, --wait, --is and --state")};
    // At most one of these is true after the check above, so the action is set once.
    if (next) options.action = TableAction::Next;
    if (wait) options.action = TableAction::Wait;
    if (is) options.action = TableAction::Is;
    if (state) options.action = TableAction::State;
    if (next || wait) {
        const QString option = next ? "next" : "wait";
        options.event = eventOf(option, parser.value(option));
        // Events named with the "angle_" prefix need --angle, which parse reads before this call.
        if (options.event.startsWith("angle_") && !options.angle) {
            throw Failure{TableText::tr("--%1 %2 needs the sun's altitude: give --angle DEGREES")
                              .arg(option, options.event)};
        }
    }
    if (is) options.isState = stateOf(parser.value("is"));

    // --offset is refused alone and with --is or --state.
    if (parser.isSet("offset")) {
        if (!next && !wait) throw Failure{TableText::tr("--offset goes with --next or --wait")};
        options.offsetMinutes = readOffset("offset", parser.value("offset"));
    }
    if (parser.isSet("now")) {
        // --now goes with Next, Is and State; a table and --wait, which follows the wall clock,
        // refuse it.
        if (options.action == TableAction::Table || wait) {
            throw Failure{TableText::tr("--now goes with --next, --is or --state")};
        }
        options.now = readMoment("now", parser.value("now"));
    }
    // Everything below applies only to the questions.
    if (options.action == TableAction::Table) return;
    if (parser.isSet("date") || parser.isSet("month") || parser.isSet("year")) {
        throw Failure{
            TableText::tr("--date, --month and --year make tables; they do not go with --next, "
                          "--wait, --is or --state")};
    }
    // An explicit --format is taken only with --next, and the check that follows allows only text
    // or json whatever the question.
    if (parser.isSet("format") && !next)
        throw Failure{TableText::tr("--format goes with a table or --next")};
    if (options.format != TableFormat::Text && options.format != TableFormat::Json) {
        throw Failure{TableText::tr("--next writes text or json")};
    }
    // --output is refused with --is and --wait, kept with --next and --state.
    if (parser.isSet("output") && (is || wait)) {
        throw Failure{TableText::tr("--output goes with a table, --next or --state")};
    }
}

// --moon adds the moon's columns; --moon-phases lists the phases alone.
void readMoon(const QCommandLineParser& parser, TableOptions& options) {
    options.moon = parser.isSet("moon");
    options.moonPhases = parser.isSet("moon-phases");
    // The phases listing stands alone; options.columns is also set by --angle in parse and
    // icsEvents by readCalendarChoices, so this must run after both.
    if (options.moonPhases &&
        (options.moon || options.columns || options.action != TableAction::Table ||
         !options.icsEvents.isEmpty())) {
        throw Failure{
            TableText::tr("--moon-phases lists the phases alone: no --moon, --columns, --angle, "
                          "--events or question with it")};
    }
    // Without --columns the moon's columns join the default set, otherwise the chosen ones.
    if (options.moon) options.columns = withMoonColumns(options.columns.value_or(defaultColumns()));
}

// "10m", "90m", "1h", "15": a step of whole minutes from 1 to 60.
int readStep(const QString& text) {
    // Up to three digits and an optional unit; with no unit the number is minutes.
    static const QRegularExpression pattern(R"(^(\d{1,3})(m|min|h)?$)");
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    const int number = match.captured(1).toInt();
    // Only "h" multiplies by 60: "1h" gives 60, while "2h" gives 120 and is refused, as is "0m".
    const int minutes = match.captured(2) == "h" ? number * 60 : number;
    if (!match.hasMatch() || minutes < 1 || minutes > 60) {
        throw Failure{
            TableText::tr("--step takes minutes from 1m to 60m (or 1h), as 10m, not \"%1\"")
                .arg(text)};
    }
    return minutes;
}

// --chart: which picture; --format svg unless png is asked for.
void readChart(const QCommandLineParser& parser, TableOptions& options) {
    // Without --chart nothing changes, the format included.
    if (!parser.isSet("chart")) return;
    const QString kind = parser.value("chart");
    if (kind == "year") {
        options.chart = ChartKind::Year;
    } else if (kind == "day") {
        options.chart = ChartKind::Day;
    } else if (kind == "path") {
        options.chart = ChartKind::Path;
    } else {
        throw Failure{TableText::tr("--chart takes year, day or path, not \"%1\"").arg(kind)};
    }
    // An explicit --format stays and is checked below; without one svg is chosen.
    if (!parser.isSet("format")) options.format = TableFormat::Svg;
    if (options.format != TableFormat::Svg && options.format != TableFormat::Png) {
        throw Failure{TableText::tr("--chart draws a picture: --format svg or png")};
    }
    // Day and path charts show a single day, so --month and --year are refused; --date or today
    // gives that day.
    if (options.chart != ChartKind::Year && (parser.isSet("month") || parser.isSet("year"))) {
        throw Failure{TableText::tr("--chart day and --chart path draw one day: give --date")};
    }
}

// --at, --track and what goes with them.
void readPositionChoices(const QCommandLineParser& parser, TableOptions& options, CivilDate today) {
    // readChart runs first so options.chart and any svg default are in place for the checks below.
    readChart(parser, options);
    const bool at = parser.isSet("at"), track = parser.isSet("track");
    const bool chartOfDay = options.chart != ChartKind::Year;
    // Whenever options.chart is not Year and no --date is given, the period shrinks to today.
    if (chartOfDay && !parser.isSet("date")) options.first = options.last = today;
    if (!at && !track) {
        // Without --at or --track their own options are refused, except --body when
        // options.findAzimuth is set.
        for (const char* option : {"body", "step", "object-height"}) {
            if (parser.isSet(option) && !(options.findAzimuth && QString(option) == "body")) {
                throw Failure{TableText::tr("--%1 goes with --at or --track").arg(option)};
            }
        }
        return;
    }
    if (at && track) throw Failure{TableText::tr("give one of --at and --track")};
    options.position = at ? PositionAction::At : PositionAction::Track;
    // Positions refuse every question and the table extras; options.columns also catches --angle,
    // which filled it in parse.
    if (options.action != TableAction::Table || parser.isSet("chart") || options.seasons ||
        options.extremes || options.moon || options.moonPhases || options.columns ||
        parser.isSet("events") || parser.isSet("alarm") || parser.isSet("elevation")) {
        throw Failure{TableText::tr(
            "--at and --track give positions; --next, --wait, --is, --state, --chart, "
            "--seasons, --extremes, the moon's table options, --columns, --angle, --events, "
            "--alarm and --elevation do not go with them")};
    }
    // Only text, csv and json; a chart was already refused above, so readChart's svg default
    // cannot reach this check.
    if (options.format != TableFormat::Text && options.format != TableFormat::Csv &&
        options.format != TableFormat::Json) {
        throw Failure{TableText::tr("--at and --track write text, csv or json")};
    }
    // --at carries its own date, so the period options are refused, and --step belongs to a track.
    if (at) {
        if (parser.isSet("date") || parser.isSet("month") || parser.isSet("year")) {
            throw Failure{TableText::tr(
                "--at names its own day; --date, --month and --year do not go with it")};
        }
        if (parser.isSet("step")) throw Failure{TableText::tr("--step goes with --track")};
        options.at = readMoment("at", parser.value("at"));
    } else {
        if (parser.isSet("month") || parser.isSet("year")) {
            throw Failure{TableText::tr("--track follows one day: give --date (default: today)")};
        }
        // A track without --date follows today.
        if (!parser.isSet("date")) options.first = options.last = today;
        if (parser.isSet("step")) options.track.stepMinutes = readStep(parser.value("step"));
    }
    if (parser.isSet("body")) {
        const QString body = parser.value("body");
        if (body != "sun" && body != "moon") {
            throw Failure{TableText::tr("--body takes sun or moon, not \"%1\"").arg(body)};
        }
        // Only "sun" and "moon" are taken; without --body the track's default body stays.
        options.track.body = body == "moon" ? Body::Moon : Body::Sun;
    }
    if (parser.isSet("object-height")) {
        // Checked against track.body, so --body must be read first, as it is above.
        if (options.track.body != Body::Sun) {
            throw Failure{
                TableText::tr("--object-height gives the sun's shadow; the moon's is not given")};
        }
        options.track.objectHeight =
            numberOf("object-height", parser.value("object-height"), 0.01, 1000);
    }
    // The track carries the --standard-time choice read in parse.
    options.track.standardTime = options.standardTime;
}

// --width and --height, for a picture only; --columns and --angle not with one.
void readPictureChoices(const QCommandLineParser& parser, TableOptions& options) {
    // A picture is svg or png, whether from --format or readChart's default, so this runs after
    // readPositionChoices.
    const bool picture = options.format == TableFormat::Svg || options.format == TableFormat::Png;
    if (!picture && (parser.isSet("width") || parser.isSet("height"))) {
        throw Failure{TableText::tr("--width and --height go with --format svg or png")};
    }
    if (picture && (parser.isSet("columns") || parser.isSet("angle"))) {
        throw Failure{TableText::tr("--columns and --angle go with a table, not with a picture")};
    }
    // These flags come from readYearChoices and readMoon, which run before.
    if (picture && (options.seasons || options.extremes || options.moon || options.moonPhases)) {
        throw Failure{
            TableText::tr("--seasons, --extremes, --moon and --moon-phases go with a table, "
                          "not with a picture")};
    }
    // Whole numbers only: "1000.5" or "1e3" fail toInt; both bounds are inclusive.
    const auto pixels = [&](const QString& option, int low, int high) {
        bool ok = false;
        const int value = parser.value(option).trimmed().toInt(&ok);
        if (!ok || value < low || value > high) {
            throw Failure{
                TableText::tr("--%1 takes a whole number of pixels from %2 to %3, not \"%4\"")
                    .arg(option, QString::number(low), QString::number(high),
                         parser.value(option))};
        }
        return value;
    };
    // Width runs from 320 to 8000 pixels, height from 240 to 8000; an option not given leaves the
    // TableOptions default.
    if (parser.isSet("width")) options.width = pixels("width", 320, 8000);
    if (parser.isSet("height")) options.height = pixels("height", 240, 8000);
}

// --list-places with --format text, csv or json and --output; nothing else
// applies to it.
TableOptions listPlacesOptions(const QCommandLineParser& parser) {
    TableOptions options;
    // Only the trimmed text is tested for emptiness; the text is kept as given.
    options.listPlaces = parser.value("list-places");
    if (options.listPlaces->trimmed().isEmpty()) {
        throw Failure{TableText::tr("--list-places needs the name of a town, such as Utrecht")};
    }
    // optionNames lists every option found on the command line, so any other option, such as
    // --city, is refused rather than ignored.
    for (const QString& name : parser.optionNames()) {
        if (name != "list-places" && name != "format" && name != "output") {
            throw Failure{TableText::tr("--%1 does not go with --list-places, which takes --format "
                                        "text, csv or json and --output")
                              .arg(name)};
        }
    }
    // The same names as formatOf; ics and the pictures are refused here.
    if (parser.isSet("format")) {
        options.format = formatOf(parser.value("format"));
        if (options.format != TableFormat::Text && options.format != TableFormat::Csv &&
            options.format != TableFormat::Json) {
            throw Failure{TableText::tr("--list-places writes text, csv or json")};
        }
    }
    if (parser.isSet("output")) {
        // An empty "--output=" is refused.
        if (parser.value("output").isEmpty())
            throw Failure{TableText::tr("--output needs a file name")};
        options.output = parser.value("output");
    }
    return options;
}

// The readers at the end depend on fields set before them (format, action, columns, period), so
// moving these steps changes which error is reported and what each check sees.
TableOptions parse(const QStringList& arguments, CivilDate today) {
    QCommandLineParser parser;
    // "-city Utrecht" reads as --city; single-dash words are not split into short options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // -h is the only short name.
    const QCommandLineOption help(QStringList{"help", "h"});
    const QCommandLineOption version("version");
    const QCommandLineOption city("city", "", "name");
    const QCommandLineOption place("place", "", "text");
    const QCommandLineOption listPlaces("list-places", "", "text");
    const QCommandLineOption lat("lat", "", "latitude");
    const QCommandLineOption lon("lon", "", "longitude");
    const QCommandLineOption zone("zone", "", "code");
    const QCommandLineOption dst("dst", "", "mode");
    const QCommandLineOption tz("tz", "", "zone id");
    const QCommandLineOption date("date", "", "day");
    const QCommandLineOption month("month", "", "month");
    const QCommandLineOption year("year", "", "year");
    const QCommandLineOption format("format", "", "format");
    const QCommandLineOption standard("standard-time");
    const QCommandLineOption output("output", "", "file");
    const QCommandLineOption method("method", "", "method");
    const QCommandLineOption elevation("elevation", "", "metres");
    const QCommandLineOption columns("columns", "", "list");
    const QCommandLineOption angle("angle", "", "degrees");
    parser.addOptions({help,     version, city,   place,     listPlaces, lat,  lon,
                       zone,     dst,     tz,     date,      month,      year, format,
                       standard, output,  method, elevation, columns,    angle});
    // These are looked up by name in the readers below and in readAzimuthChoices.
    parser.addOptions({{"next", "", "event"},
                       {"wait", "", "event"},
                       {"offset", "", "offset"},
                       {"now", "", "time"},
                       {"is", "", "state"},
                       {"state", ""},
                       {"events", "", "list"},
                       {"alarm", "", "offset"},
                       {"seasons", ""},
                       {"extremes", ""},
                       {"moon", ""},
                       {"moon-phases", ""},

                       {"at", "", "time"},
                       {"track", ""},
                       {"body", "", "body"},
                       {"step", "", "minutes"},
                       {"object-height", "", "metres"},
                       {"chart", "", "picture"},
                       {"width", "", "pixels"},
                       {"height", "", "pixels"},
                       {"find-azimuth", "", "degrees"},
                       {"toward", "", "lat,lon"},
                       {"tolerance", "", "degrees"},
                       {"event", "", "event"},
                       {"altitude", "", "degrees"},
                       {"from", "", "day"},
                       {"to", "", "day"},
                       {"phase-min", "", "fraction"},
                       {"clock", "", "clock"}});
    // QCommandLineParser takes the first element as the program's name, so one is put in front;
    // unknown options and missing values fail here with Qt's own message.
    if (!parser.parse(QStringList{"crepusk-table"} + arguments)) {
        throw Failure{parser.errorText()};
    }
    // Any positional argument is refused; only the first is named.
    if (!parser.positionalArguments().isEmpty()) {
        throw Failure{TableText::tr("unexpected argument \"%1\" (options start with --)")
                          .arg(parser.positionalArguments().first())};
    }

    TableOptions options;
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    // --help and --version skip every other check.
    if (options.help || options.version) return options;

    // --list-places returns its own options, before anything else is read.
    if (parser.isSet(listPlaces)) return listPlacesOptions(parser);
    if (parser.isSet(city)) options.city = parser.value(city);
    if (parser.isSet(place)) {
        options.place = parser.value(place);
        if (options.place->trimmed().isEmpty()) {
            throw Failure{TableText::tr(
                "--place needs the name of a town, such as Utrecht or \"Paris, France\"")};
        }
    }
    // --place excludes every other way of giving a place; tested on the parser, so a malformed
    // --lat beside --place reports the combination.
    if (options.place &&
        (options.city || parser.isSet(lat) || parser.isSet(lon) || parser.isSet(zone))) {
        throw Failure{
            TableText::tr("--place cannot be combined with --city, --lat, --lon or --zone")};
    }
    // Each coordinate and the zone are validated as they are read, before the combination checks
    // below.
    if (parser.isSet(lat)) options.latitude = readCoordinate("lat", parser.value(lat), 90, "NS");
    if (parser.isSet(lon)) options.longitude = readCoordinate("lon", parser.value(lon), 180, "EW");
    if (parser.isSet(zone)) options.zoneEntry = zoneEntryOf(parser.value(zone));
    // --city excludes the coordinates and zone.
    if (options.city && (options.latitude || options.longitude || options.zoneEntry)) {
        throw Failure{TableText::tr("--city cannot be combined with --lat, --lon or --zone")};
    }
    // Coordinates are all or nothing: giving two of the three throws.
    if (!options.city && (options.latitude || options.longitude || options.zoneEntry) &&
        !(options.latitude && options.longitude && options.zoneEntry)) {
        throw Failure{
            TableText::tr("a place by coordinates needs all three of --lat, --lon and --zone")};
    }
    if (parser.isSet(dst)) options.dst = dstModeOf(parser.value(dst));
    if (parser.isSet(tz)) {
        if (parser.value(tz).trimmed().isEmpty()) {
            throw Failure{TableText::tr("--tz needs a time-zone id, such as Europe/Amsterdam")};
        }
        options.zoneId = parser.value(tz).trimmed();
    }

    // The bools add as 0 or 1, so at most one period option is allowed.
    const int periods = parser.isSet(date) + parser.isSet(month) + parser.isSet(year);
    if (periods > 1) throw Failure{TableText::tr("give one of --date, --month and --year")};
    if (parser.isSet(date)) {
        options.period = TablePeriod::Day;
        // A day table: first and last are the same day.
        options.first = options.last = readDate("date", parser.value(date), 3);
    } else if (parser.isSet(year)) {
        options.period = TablePeriod::Year;
        options.first = readDate("year", parser.value(year), 1);
        // A year runs from January 1 to December 31 of the year given.
        options.last = {options.first.year, 12, 31};
    } else {
        options.period = TablePeriod::Month;
        // Without --month this is the month holding today; --month 2025-03 gives 2025-03-01 to
        // 2025-03-31.
        options.first = parser.isSet(month) ? readDate("month", parser.value(month), 2)
                                            : CivilDate{today.year, today.month, 1};
        options.last = {options.first.year, options.first.month,
                        daysInMonth(options.first.year, options.first.month)};
    }

    // The format is read before the helpers, which all check it.
    if (parser.isSet(format)) options.format = formatOf(parser.value(format));
    options.standardTime = parser.isSet(standard);
    if (parser.isSet(output)) {
        if (parser.value(output).isEmpty())
            throw Failure{TableText::tr("--output needs a file name")};
        options.output = parser.value(output);
    }
    if (parser.isSet(method)) options.method = methodOf(parser.value(method));
    // Elevation from 0 to 10000 metres.
    if (parser.isSet(elevation)) {
        options.elevation = numberOf("elevation", parser.value(elevation), 0, 10000);
    }
    if (parser.isSet(columns)) options.columns = columnsOf(parser.value(columns));
    // The angle runs from -18 to 10 degrees and adds angle_rising and angle_setting to the chosen
    // or default columns, skipping any already there: "--columns sunrise --angle -6" gives
    // sunrise, angle_rising, angle_setting.
    if (parser.isSet(angle)) {
        options.angle = numberOf("angle", parser.value(angle), -18, 10);
        ColumnSet chosen = options.columns.value_or(defaultColumns());
        for (const char* name : {"angle_rising", "angle_setting"}) {
            const DayColumn* column = findColumn(name);
            if (std::find(chosen.begin(), chosen.end(), column) == chosen.end()) {
                chosen.push_back(column);
            }
        }
        options.columns = chosen;
    }
    // readYearChoices needs the action, readMoon the columns and calendar events,
    // readPositionChoices the action and year and moon flags, and the picture and clock checks the
    // final format.
    readAction(parser, options);
    readCalendarChoices(parser, options);
    readYearChoices(parser, options);
    readMoon(parser, options);
    // readAzimuthChoices returns its error as text rather than throwing, so it is thrown on here.
    if (const QString error = readAzimuthChoices(parser, options, today); !error.isEmpty()) {
        throw Failure{error};
    }
    readPositionChoices(parser, options, today);
    readPictureChoices(parser, options);
    if (const QString error = readClockChoice(parser, options); !error.isEmpty()) {
        throw Failure{error};
    }
    return options;
}

}  // namespace

// Every usage error from parse arrives as a Failure; success comes with an empty message, failure
// with no options.
ParsedOptions parseTableOptions(const QStringList& arguments, CivilDate today) {
    try {
        return {parse(arguments, today), QString()};
    } catch (const Failure& failure) {
        return {std::nullopt, failure.message};
    }
}

QString tableHelpText() {
    //: The usage of crepusk-table, one screen of at most 80 columns. Options,
    //: their values (text, csv, almanac...) and event names are not translated.
    return TableText::tr(
        "Usage: crepusk-table [PLACE] [PERIOD] [OUTPUT] [SKY|FIND|SCRIPTS] [--version]\n"
        "PLACE  --city \"NAME, STATE\"  a city of the city files (default: the window's)\n"
        "  --place TEXT         a town by name (Utrecht); --list-places TEXT lists them\n"
        "  --lat 40.45N --lon 74.00W --zone EST|+5:45   as in the location dialog\n"
        "  --dst auto|on|off    daylight saving by the place's rule, always, never\n"
        "  --tz ZONEID          auto follows this zone's dates (Europe/Amsterdam)\n"
        "PERIOD  --date 2025-03-01 | --month 2025-03 | --year 2025 (default: this month)\n"
        "  --seasons  the year's equinoxes and solstices   --extremes  its record days\n"
        "SKY  --at 2026-06-21T15:00 | --track --step 10m  --body moon  --object-height 2\n"
        "FIND  --find-azimuth DEG | --toward LAT,LON  --tolerance 1  --event rise|set|any\n"
        "  --altitude DEG  --from DAY --to DAY (default: this year)  --phase-min 0.9\n"
        "OUTPUT  --format text|csv|ics|json|svg|png  --output FILE  --columns LIST|all\n"
        "  --clock classic|locale|24  times in text: 6:28p, the locale's, 18:28 (default)\n"
        "  --chart year|day|path --width 1000 --height 600   svg, png: a picture\n"
        "  --moon               moonrise, moonset, phase too; --moon-phases: phases only\n"
        "  --method almanac|precise  --elevation METRES  --angle DEG  --standard-time\n"
        "  --events LIST --alarm -0:30  ics: these events (sunrise,sunset), an alarm\n"

        "SCRIPTS (EVENT: a time column: sunrise, civil_dusk, solar_noon, golden_...)\n"
        "  --next EVENT         the next time of EVENT plus --offset [+-]H:MM (or json)\n"
        "  --wait EVENT         sleep until then (--offset too), on the wall clock\n"
        "  --is day|civil|nautical|astronomical|night   exit 0 if so; --state: which\n"
        "  --now 2026-03-29T01:30   answer for this local time, not the clock's\n"
        "Example: crepusk-table --place Utrecht --wait sunset --offset -0:30 && lights-on\n"
        "Exit status: 0 done (or yes), 1 failed (or no), 2 usage error.\n");
}

}  // namespace crepusk
