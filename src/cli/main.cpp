// SPDX-License-Identifier: GPL-3.0-or-later
// crepusk-table: sunrise, sunset and twilight tables on the command line.
// Parses the options, finds the place, computes the rows in the core and
// hands them to the writer of the chosen format.

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/chart_output.h"
#include "cli/place_listing.h"
#include "cli/table_options.h"
#include "cli/table_place.h"
#include "cli/table_queries.h"
#include "platform/city_folder.h"
#include "platform/date_convert.h"
#include "platform/file_io.h"
#include "platform/place_lookup.h"
#include "platform/wall_clock.h"
#include "platform/write_target.h"
#include "solar/precise_sky.h"
#include "tables/csv_writer.h"
#include "tables/ics_writer.h"
#include "tables/json_writer.h"
#include "tables/moment.h"
#include "tables/next_event.h"
#include "tables/text_table.h"

namespace {

using namespace crepusk;

constexpr int kFailure = 1;
constexpr int kUsage = 2;

// One line on standard error; control characters (a city's name, an
// argument) are shown as "?".
void say(QString line) {
    for (QChar& c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u'?';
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
        static const QRegularExpression digits("^[0-9]{1,12}$");
        const qint64 epoch = digits.match(given).hasMatch() ? given.toLongLong() : -1;
        if (epoch < 0 || epoch >= 253402300800) return std::nullopt;
        now = QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc());
    }
    const QTime t = now.time();
    return UtcTime{toCivil(now.date()), t.hour(), t.minute(), t.second()};
}

// The event columns of --events, or the calendar's default ones.
ColumnSet icsColumns(const TableOptions& options) {
    if (options.icsEvents.isEmpty()) return defaultIcsColumns();
    ColumnSet columns;
    for (const QString& name : options.icsEvents) {
        columns.push_back(findEventColumn(name.toStdString()));
    }
    return columns;
}

// The table in the chosen format; leftOut gets the iCalendar events whose
// UTC date no iCalendar date can hold.
std::string tableText(const TableOptions& options, const TablePlace& place,
                      const std::vector<DayRow>& rows, const UtcTime& stamp,
                      std::vector<std::string>& leftOut) {
    const ColumnSet columns = options.columns.value_or(defaultColumns());
    switch (options.format) {
        case TableFormat::Csv:
            return writeCsv(rows, columns);
        case TableFormat::Json:
            return writeJson(rows, columns);
        case TableFormat::Ics:
            return writeIcs(place, rows, stamp, CREPUSK_VERSION, &leftOut, icsColumns(options),
                            options.alarmMinutes);
        case TableFormat::Text:
        case TableFormat::Svg:
        case TableFormat::Png:
            break;
    }
    // The year layout has its own columns; chosen columns get the month layout.
    return options.period == TablePeriod::Year && !options.columns
               ? writeTextYear(place, rows, options.standardTime)
               : writeTextMonth(place, rows, options.standardTime, columns);
}

// Writes text to standard output, or to --output: a file through a temporary
// file, a device, pipe or socket straight.
QString writeOut(const std::optional<QString>& output, const std::string& text) {
    if (!output) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            return "cannot write to standard output";
        }
        return {};
    }
    if (const int error = writeWholeTo(*output, text, NoReader::Wait)) {
        return QString("cannot write %1: %2").arg(*output, systemReason(error));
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
        say(QString("cannot wait on the system clock: %1").arg(systemReason(errno)));
        return kFailure;
    }
    const std::int64_t lateSeconds = result.lateNanoseconds / 1'000'000'000;
    if (lateSeconds >= 1) {
        say(QString("warning: woke %1 s after %2, which had passed (suspended?)")
                .arg(lateSeconds)
                .arg(QString::fromStdString(isoUtcText(deadline))));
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
    // The options decide the application object: a picture needs Qt Gui.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedOptions parsed = parseTableOptions(arguments, toCivil(QDate::currentDate()));
    if (!parsed.options) {
        say(parsed.error + " (see crepusk-table --help)");
        return kUsage;
    }
    const TableOptions& options = *parsed.options;
    const bool picture = isPictureFormat(options.format) && options.action == TableAction::Table;
    const auto app = makeTableApplication(argc, argv, picture);
    // The same name as the window's, so the same user data folder holds the city files.
    QCoreApplication::setApplicationName("crepusk");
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
            say(QString("no place \"%1\" among the %2 places of the gazetteer")
                    .arg(*options.listPlaces)
                    .arg(systemPlaces().size()));
            return kFailure;
        }
        return writeOut(std::nullopt, placeListing(found).toStdString()).isEmpty() ? 0 : kFailure;
    }
    const std::optional<UtcTime> stamp = stampNow();
    if (!stamp && (options.format == TableFormat::Ics || picture)) {
        say(QString("SOURCE_DATE_EPOCH is \"%1\", not a number of seconds since 1970 up to "
                    "the end of year 9999")
                .arg(qEnvironmentVariable("SOURCE_DATE_EPOCH")));
        return kUsage;
    }

    const ResolvedPlace resolved =
        resolvePlace(options, cityFolder(QCoreApplication::applicationDirPath()));
    if (!resolved.place) {
        say(resolved.error);
        return kFailure;
    }
    for (const QString& warning : resolved.warnings) say("warning: " + warning);
    TablePlace place = *resolved.place;
    if (options.method == TableMethod::Precise) place.sky = &preciseSky();
    place.elevation = options.elevation;
    place.angle = options.angle;
    place.extras = options.columns && needsExtras(*options.columns);
    if (options.action != TableAction::Table) return runQuery(options, place);
    if (picture) {
        // Today is SOURCE_DATE_EPOCH's day when that is set, so a picture can be made again.
        const CivilDate today = qEnvironmentVariableIsEmpty("SOURCE_DATE_EPOCH")
                                    ? toCivil(QDate::currentDate())
                                    : stamp->date;
        const QString error = writeOut(options.output, chartBytes(options, place, today));
        if (!error.isEmpty()) say(error);
        return error.isEmpty() ? 0 : kFailure;
    }
    const std::vector<DayRow> rows =
        dayTable(place, options.first, options.last, options.standardTime);
    std::vector<std::string> leftOut;
    const std::string text = tableText(options, place, rows, stamp.value_or(UtcTime{}), leftOut);
    if (!leftOut.empty()) {
        say(QString("warning: %1 left out of the iCalendar file: %2 UTC date lies outside "
                    "0001-01-01..9999-12-31")
                .arg(QString::fromStdString(leftOut.front()) +
                         (leftOut.size() > 1 ? QString(" and %1 more").arg(leftOut.size() - 1)
                                             : QString()),
                     leftOut.size() > 1 ? "their" : "its"));
    }
    const QString error = writeOut(options.output, text);
    if (!error.isEmpty()) {
        say(error);
        return kFailure;
    }
    return 0;
}
