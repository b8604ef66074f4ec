// SPDX-License-Identifier: GPL-3.0-or-later
// crepusk-table: sunrise, sunset and twilight tables on the command line.
// Parses the options, finds the place, computes the rows in the core and
// hands them to the writer of the chosen format.

#include <libintl.h>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/azimuth_output.h"
#include "cli/picture_module.h"
#include "cli/place_listing.h"
#include "cli/position_output.h"
#include "cli/table_clock.h"
#include "cli/table_options.h"
#include "cli/table_place.h"
#include "cli/table_queries.h"
#include "cli/table_text.h"
#include "platform/calendar_wording.h"
#include "platform/city_folder.h"
#include "platform/date_convert.h"
#include "platform/file_io.h"
#include "platform/place_lookup.h"
#include "platform/translations.h"
#include "platform/wall_clock.h"
#include "platform/write_target.h"
#include "solar/precise_sky.h"
#include "tables/csv_writer.h"
#include "tables/ics_writer.h"
#include "tables/json_writer.h"
#include "tables/moment.h"
#include "tables/next_event.h"
#include "tables/seasons_writer.h"
#include "tables/text_table.h"
#include "tables/year_extremes.h"

namespace {

using namespace crepusk;

constexpr int kFailure = 1;
constexpr int kUsage = 2;

// One line on standard error; control characters (a city's name, an
// argument), C1 as well as C0, are shown as "?".
void say(QString line) {
    for (QChar& c : line) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) c = u'?';
    }
    std::fprintf(stderr, "crepusk-table: %s\n", line.toUtf8().constData());
}

// DTSTAMP: now, or the moment SOURCE_DATE_EPOCH names (seconds since 1970,
// UTC, as decimal digits), so that a file can be made again byte for byte.
// Set but not such a number up to the end of year 9999: nullopt.
std::optional<UtcTime> stampNow() {
    QDateTime now = QDateTime::currentDateTimeUtc();
    const QString given = qEnvironmentVariable("SOURCE_DATE_EPOCH");
    if (!given.isEmpty()) {
        static const QRegularExpression digits("^[0-9]{1,12}\\z");
        const qint64 epoch = digits.match(given).hasMatch() ? given.toLongLong() : -1;
        if (epoch < 0 || epoch >= 253402300800) return std::nullopt;
        now = QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc());
    }
    const QTime t = now.time();
    return UtcTime{toCivil(now.date()), t.hour(), t.minute(), t.second()};
}

// The event columns of --events, or the calendar's default ones.
// With --moon, the moon's rises, sets and principal phases as well.
ColumnSet icsColumns(const TableOptions& options) {
    ColumnSet columns = options.icsEvents.isEmpty() ? defaultIcsColumns() : ColumnSet{};
    for (const QString& name : options.icsEvents) {
        columns.push_back(findEventColumn(name.toStdString()));
    }
    if (options.moon) {
        for (const DayColumn* column : moonColumns()) {
            if (column->icsEvents) columns.push_back(column);
        }
    }
    return columns;
}

// --moon-phases: the days of the period on which a principal phase falls,
// with its time and name, in the chosen format.
std::string phasesText(const TableOptions& options, const TablePlace& place,
                       const std::vector<DayRow>& rows, const UtcTime& stamp,
                       std::vector<std::string>& leftOut) {
    std::vector<DayRow> phases;
    for (const DayRow& row : rows) {
        if (row.moon && row.moon->principal) phases.push_back(row);
    }
    ColumnSet columns;
    for (const char* name : {"date", "moon_phase_time", "moon_phase", "utc_offset"}) {
        columns.push_back(findColumn(name));
    }
    switch (options.format) {
        case TableFormat::Csv:
            return writeCsv(phases, columns);
        case TableFormat::Json:
            return writeJson(phases, columns);
        case TableFormat::Ics:
            return writeIcs(place, phases, stamp, CREPUSK_VERSION, &leftOut,
                            ColumnSet{findColumn("moon_phase")}, options.alarmMinutes,
                            translatedIcsWording());
        case TableFormat::Text:
        case TableFormat::Svg:  // refused with --moon-phases
        case TableFormat::Png:
            break;
    }
    return writeTextMonth(place, phases, options.standardTime, columns, "Phases of the moon",
                          textClockOf(options));
}

// The table in the chosen format; leftOut gets the iCalendar events whose
// UTC date no iCalendar date can hold.
std::string tableText(const TableOptions& options, const TablePlace& place,
                      const std::vector<DayRow>& rows, const UtcTime& stamp,
                      std::vector<std::string>& leftOut) {
    if (options.moonPhases) return phasesText(options, place, rows, stamp, leftOut);
    const ColumnSet columns = options.columns.value_or(defaultColumns());
    switch (options.format) {
        case TableFormat::Csv:
            return writeCsv(rows, columns);
        case TableFormat::Json:
            return writeJson(rows, columns);
        case TableFormat::Ics:
            return writeIcs(place, rows, stamp, CREPUSK_VERSION, &leftOut, icsColumns(options),
                            options.alarmMinutes, translatedIcsWording());
        case TableFormat::Text:
        case TableFormat::Svg:
        case TableFormat::Png:
            break;
    }
    // The year layout has its own columns, and its records go below it;
    // chosen columns get the month layout, whose notes say the records.
    if (options.period == TablePeriod::Year && !options.columns) {
        const TextClock clock = textClockOf(options);
        std::string text = writeTextYear(place, rows, options.standardTime, clock);
        if (options.extremes) text += "\n" + extremesText(rows, yearExtremes(place, rows), clock);
        return text;
    }
    return writeTextMonth(place, rows, options.standardTime, columns, kDayTableTitle,
                          textClockOf(options));
}

// --seasons: the equinoxes and solstices of the period's year.
std::string seasonsText(const TableOptions& options, const TablePlace& place,
                        const UtcTime& stamp) {
    const int year = options.first.year;
    const std::vector<SeasonRow> rows = seasonRows(place, year, options.standardTime);
    switch (options.format) {
        case TableFormat::Csv:
            return writeSeasonsCsv(rows);
        case TableFormat::Json:
            return writeSeasonsJson(rows);
        case TableFormat::Ics:
            return writeSeasonsIcs(place, year, rows, stamp, CREPUSK_VERSION,
                                   translatedIcsWording());
        case TableFormat::Text:
        case TableFormat::Svg:  // refused with --seasons
        case TableFormat::Png:
            break;
    }
    return writeSeasonsText(place, year, rows, options.standardTime, textClockOf(options));
}

// Writes text to standard output, or to --output: a file through a temporary
// file, a device, pipe or socket straight.
QString writeOut(const std::optional<QString>& output, const std::string& text) {
    if (!output) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            return TableText::tr("cannot write to standard output");
        }
        return {};
    }
    if (const int error = writeWholeTo(*output, text, NoReader::Wait)) {
        return TableText::tr("cannot write %1: %2").arg(*output, systemReason(error));
    }
    return {};
}

// --wait: sleeps on the wall clock until the deadline (seconds since 1970
// UTC). A wake more than a second late (the machine was suspended past it)
// is said on standard error; SIGTERM keeps its default and ends the wait
// without a word.
int waitFor(std::int64_t deadline) {
    SystemWallClock clock;
    const WaitResult result = waitUntil(clock, deadline * 1'000'000'000);
    if (!result.reached) {
        say(TableText::tr("cannot wait on the system clock: %1").arg(systemReason(errno)));
        return kFailure;
    }
    const std::int64_t lateSeconds = result.lateNanoseconds / 1'000'000'000;
    if (lateSeconds >= 1) {
        say(TableText::tr("warning: woke %1 s after %2, which had passed (suspended?)")
                .arg(QString::number(lateSeconds), QString::fromStdString(isoUtcText(deadline))));
    }
    return 0;
}

// --next, --wait, --is, --state: the answer at --now or at the clock's now.
int runQuery(const TableOptions& options, const TablePlace& place) {
    const std::int64_t now = options.now ? utcSecondsOf(place, *options.now, options.standardTime)
                                         : QDateTime::currentSecsSinceEpoch();
    const QueryAnswer answer = answerQuery(options, place, now);
    if (!answer.error.isEmpty()) say(answer.error);
    if (answer.deadline) return waitFor(*answer.deadline);
    if (!answer.text.empty()) {
        const QString error = writeOut(options.output, answer.text);
        if (!error.isEmpty()) {
            say(error);
            return kFailure;
        }
    }
    return answer.status;
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit (ulimit -f, LimitFSIZE=) a write fails with
    // EFBIG, which is reported, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The options decide the application object: a picture needs Qt Gui.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CivilDate today = toCivil(QDate::currentDate());
    ParsedOptions parsed = parseTableOptions(arguments, today);
    const bool picture = parsed.options && isPictureFormat(parsed.options->format) &&
                         parsed.options->action == TableAction::Table;
    // A picture's application object comes from the pictures' module, with
    // Qt Gui; a table needs Qt Core only.
    const PictureModule pictures = picture ? PictureModule::load() : PictureModule();
    const auto app = pictures.loaded() ? pictures.application(argc, argv)
                                       : std::make_unique<QCoreApplication>(argc, argv);
    // The same name as the window's, so the same user data folder holds the city files.
    QCoreApplication::setApplicationName("crepusk");
    // The user's language, once the application exists and before any text
    // for a person is made.
    installTranslations();
    // Place names are part of what scripts read (the tables' headings, the
    // --list-places listing) and are searched for by name (--place Munich):
    // the gazetteer's stay English in every language, its translations
    // looked for where there are none.
    bindtextdomain("geonames", "/dev/null");
    if (!parsed.options) {
        // Parsed again now that the texts can be translated: the first parse
        // ran before there was an application to translate its error.
        parsed = parseTableOptions(arguments, today);
        say(TableText::tr("%1 (see crepusk-table --help)").arg(parsed.error));
        return kUsage;
    }
    const TableOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(tableHelpText().toUtf8().constData(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("crepusk-table %s\n", CREPUSK_VERSION);
        return 0;
    }
    if (options.listPlaces) {
        const std::vector<GazetteerRecord> found =
            systemPlaces().find(*options.listPlaces, systemPlaces().size());
        if (found.empty()) {
            say(TableText::tr("no place \"%1\" among the %n places of the gazetteer", nullptr,
                              static_cast<int>(systemPlaces().size()))
                    .arg(*options.listPlaces));
            return kFailure;
        }
        const QString error = writeOut(options.output, placeListing(found, options.format));
        if (!error.isEmpty()) say(error);
        return error.isEmpty() ? 0 : kFailure;
    }
    const std::optional<UtcTime> stamp = stampNow();
    if (!stamp && (options.format == TableFormat::Ics || picture)) {
        say(TableText::tr("SOURCE_DATE_EPOCH is \"%1\", not a number of seconds since 1970 "
                          "up to the end of year 9999")
                .arg(qEnvironmentVariable("SOURCE_DATE_EPOCH")));
        return kUsage;
    }

    const ResolvedPlace resolved =
        resolvePlace(options, cityFolder(QCoreApplication::applicationDirPath()));
    if (!resolved.place) {
        say(resolved.error);
        return kFailure;
    }
    for (const QString& warning : resolved.warnings) say(TableText::tr("warning: %1").arg(warning));
    TablePlace place = *resolved.place;
    if (options.method == TableMethod::Precise) place.sky = &preciseSky();
    place.elevation = options.elevation;
    place.angle = options.angle;
    place.extras = options.columns && needsExtras(*options.columns);
    place.moon = options.moonPhases || (options.columns && needsMoon(*options.columns));
    if (options.action != TableAction::Table) return runQuery(options, place);
    if (options.position != PositionAction::None) {
        const QString error = writeOut(options.output, positionOutput(options, place));
        if (!error.isEmpty()) say(error);
        return error.isEmpty() ? 0 : kFailure;
    }
    if (options.findAzimuth) {
        const AzimuthOutput found = azimuthOutput(options, place);
        if (!found.usage.isEmpty()) {
            say(found.usage + " (see crepusk-table --help)");
            return kUsage;
        }
        if (!found.note.isEmpty()) say(found.note);
        const QString error = writeOut(options.output, found.text);
        if (!error.isEmpty()) say(error);
        return error.isEmpty() ? 0 : kFailure;
    }
    if (picture) {
        // Today is SOURCE_DATE_EPOCH's day when that is set, so a picture can be made again.
        const CivilDate today = qEnvironmentVariableIsEmpty("SOURCE_DATE_EPOCH")
                                    ? toCivil(QDate::currentDate())
                                    : stamp->date;
        if (!pictures.loaded()) {
            say(TableText::tr("cannot draw pictures: %1")
                    .arg(QString::fromLocal8Bit(pictures.error().c_str())));
            return kFailure;
        }
        const QString error = writeOut(options.output, pictures.bytes(options, place, today));
        if (!error.isEmpty()) say(error);
        return error.isEmpty() ? 0 : kFailure;
    }
    if (options.seasons) {
        const QString error =
            writeOut(options.output, seasonsText(options, place, stamp.value_or(UtcTime{})));
        if (!error.isEmpty()) say(error);
        return error.isEmpty() ? 0 : kFailure;
    }
    std::vector<DayRow> rows = dayTable(place, options.first, options.last, options.standardTime);
    if (options.extremes && (options.format != TableFormat::Text || options.columns)) {
        noteExtremes(rows, yearExtremes(place, rows));
    }
    std::vector<std::string> leftOut;
    const std::string text = tableText(options, place, rows, stamp.value_or(UtcTime{}), leftOut);
    if (!leftOut.empty()) {
        const QString first = QString::fromStdString(leftOut.front());
        const int more = static_cast<int>(leftOut.size()) - 1;
        say(more == 0 ? TableText::tr("warning: %1 left out of the iCalendar file: its UTC date "
                                      "lies outside 0001-01-01..9999-12-31")
                            .arg(first)
                      : TableText::tr("warning: %1 and %n more left out of the iCalendar file: "
                                      "their UTC date lies outside 0001-01-01..9999-12-31",
                                      nullptr, more)
                            .arg(first));
    }
    const QString error = writeOut(options.output, text);
    if (!error.isEmpty()) {
        say(error);
        return kFailure;
    }
    return 0;
}
