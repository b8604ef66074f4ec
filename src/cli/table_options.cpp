// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_options.h"

#include <algorithm>

#include <QCommandLineParser>
#include <QRegularExpression>

#include "solar/zone_table.h"

namespace crepusk {

namespace {

struct Failure {
    QString message;
};

// "40.45N", "74W", "151.13e": degrees, optional minutes, a direction letter.
TypedCoordinate readCoordinate(const QString& option, const QString& text, int maxDegrees,
                               const QString& letters) {
    static const QRegularExpression pattern(R"(^(\d{1,3})(?:\.(\d{1,2}))?([A-Za-z])$)");
    const QRegularExpressionMatch match = pattern.match(text);
    const QString direction = match.hasMatch() ? match.captured(3).toUpper() : QString();
    const QString hint =
        QString("--%1 takes degrees.minutes and %2 or %3, as in %4; \"%5\" is not")
            .arg(option, letters.at(0), letters.at(1), option == "lat" ? "40.45N" : "74.00W", text);
    if (!match.hasMatch() || !letters.contains(direction)) throw Failure{hint};
    TypedCoordinate coordinate{match.captured(1), match.captured(2), direction};
    if (coordinate.minutes.isEmpty()) coordinate.minutes = "00";
    const int degrees = coordinate.degrees.toInt();
    const int minutes = coordinate.minutes.toInt();
    if (minutes >= 60 || degrees > maxDegrees || (degrees == maxDegrees && minutes > 0)) {
        throw Failure{QString("--%1 %2 is out of range (at most %3 degrees, minutes below 60)")
                          .arg(option, text)
                          .arg(maxDegrees)};
    }
    return coordinate;
}

// "+5:45", "-9:30", "+12:45": the zone table's first entry with that
// offset, else an entry made for it. Offsets run from -12:00 to +14:00.
std::optional<QString> zoneEntryOfOffset(const QString& text) {
    static const QRegularExpression pattern(R"(^(?:UTC)?([+-])(\d{1,2}):(\d{2})$)",
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).toInt();
    const int total = (match.captured(1) == "-" ? -1 : 1) * (hours * 60 + minutes);
    if (minutes >= 60 || total < -12 * 60 || total > 14 * 60) {
        throw Failure{
            QString("--zone %1 is out of range (offsets run from -12:00 to +14:00)").arg(text)};
    }
    for (std::string_view entry : zoneEntries()) {
        if (zoneOffsetMinutes(zoneOffsetOf(entry)) == total) {
            return QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
        }
    }
    const QString offset =
        QString("%1%2:%3").arg(match.captured(1)).arg(hours).arg(minutes, 2, 10, QChar(u'0'));
    return QString("UTC%1 ()  %1").arg(offset);
}

QString zoneEntryOf(const QString& code) {
    if (const auto entry = zoneEntryOfOffset(code)) return *entry;
    const QString upper = code.trimmed().toUpper();
    for (std::string_view entry : zoneEntries()) {
        if (QString::fromStdString(zoneCodeOf(entry)) == upper && upper.size() == 3) {
            return QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
        }
    }
    throw Failure{QString("unknown zone \"%1\"; the zones are the codes of the location dialog's "
                          "list, such as EST, WUT or E09, or an offset such as +5:45")
                      .arg(code)};
}

DstMode dstModeOf(const QString& text) {
    if (text == "auto") return DstMode::Auto;
    if (text == "on") return DstMode::On;
    if (text == "off") return DstMode::Off;
    throw Failure{QString("--dst takes auto, on or off, not \"%1\"").arg(text)};
}

TableFormat formatOf(const QString& text) {
    if (text == "text") return TableFormat::Text;
    if (text == "csv") return TableFormat::Csv;
    if (text == "ics") return TableFormat::Ics;
    if (text == "json") return TableFormat::Json;
    throw Failure{QString("--format takes text, csv, ics or json, not \"%1\"").arg(text)};
}

// Reads "YYYY", "YYYY-MM" or "YYYY-MM-DD" (by the number of parts expected).
CivilDate readDate(const QString& option, const QString& text, int parts) {
    static const QRegularExpression pattern(R"(^(\d{4})(?:-(\d{2}))?(?:-(\d{2}))?$)");
    const char* forms[] = {"", "YYYY, as 2025", "YYYY-MM, as 2025-03", "YYYY-MM-DD, as 2025-03-01"};
    const QRegularExpressionMatch match = pattern.match(text);
    const int given = !match.hasMatch()              ? 0
                      : !match.captured(3).isEmpty() ? 3
                      : !match.captured(2).isEmpty() ? 2
                                                     : 1;
    if (given != parts) {
        throw Failure{QString("--%1 takes %2, not \"%3\"").arg(option, forms[parts], text)};
    }
    const int year = match.captured(1).toInt();
    const int month = parts >= 2 ? match.captured(2).toInt() : 1;
    const int day = parts == 3 ? match.captured(3).toInt() : 1;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        throw Failure{QString("--%1 %2 is not a day of the calendar").arg(option, text)};
    }
    return {year, month, day};
}

TableMethod methodOf(const QString& text) {
    if (text == "almanac") return TableMethod::Almanac;
    if (text == "precise") return TableMethod::Precise;
    throw Failure{QString("--method takes almanac or precise, not \"%1\"").arg(text)};
}

double numberOf(const QString& option, const QString& text, double low, double high) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value >= low && value <= high)) {
        throw Failure{QString("--%1 takes a number from %2 to %3, not \"%4\"")
                          .arg(option)
                          .arg(low)
                          .arg(high)
                          .arg(text)};
    }
    return value;
}

ColumnSet columnsOf(const QString& text) {
    if (text.trimmed() == "all") return allColumns();
    ColumnSet columns;
    for (const QString& name : text.split(',')) {
        const DayColumn* column = findColumn(name.trimmed().toStdString());
        if (!column) {
            QStringList names;
            for (const DayColumn& known : dayColumns()) names << QString::fromUtf8(known.name);
            throw Failure{QString("--columns: no column \"%1\"; the columns are %2, or all")
                              .arg(name.trimmed(), names.join(", "))};
        }
        columns.push_back(column);
    }
    return columns;
}

TableOptions parse(const QStringList& arguments, CivilDate today) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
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
    if (!parser.parse(QStringList{"crepusk-table"} + arguments)) {
        throw Failure{parser.errorText()};
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw Failure{QString("unexpected argument \"%1\" (options start with --)")
                          .arg(parser.positionalArguments().first())};
    }

    TableOptions options;
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    if (options.help || options.version) return options;

    if (parser.isSet(listPlaces)) {
        options.listPlaces = parser.value(listPlaces);
        return options;
    }
    if (parser.isSet(city)) options.city = parser.value(city);
    if (parser.isSet(place)) {
        options.place = parser.value(place);
        if (options.place->trimmed().isEmpty()) {
            throw Failure{"--place needs the name of a town, such as Utrecht or \"Paris, France\""};
        }
    }
    if (options.place &&
        (options.city || parser.isSet(lat) || parser.isSet(lon) || parser.isSet(zone))) {
        throw Failure{"--place cannot be combined with --city, --lat, --lon or --zone"};
    }
    if (parser.isSet(lat)) options.latitude = readCoordinate("lat", parser.value(lat), 90, "NS");
    if (parser.isSet(lon)) options.longitude = readCoordinate("lon", parser.value(lon), 180, "EW");
    if (parser.isSet(zone)) options.zoneEntry = zoneEntryOf(parser.value(zone));
    if (options.city && (options.latitude || options.longitude || options.zoneEntry)) {
        throw Failure{"--city cannot be combined with --lat, --lon or --zone"};
    }
    if (!options.city && (options.latitude || options.longitude || options.zoneEntry) &&
        !(options.latitude && options.longitude && options.zoneEntry)) {
        throw Failure{"a place by coordinates needs all three of --lat, --lon and --zone"};
    }
    if (parser.isSet(dst)) options.dst = dstModeOf(parser.value(dst));
    if (parser.isSet(tz)) {
        if (parser.value(tz).trimmed().isEmpty()) {
            throw Failure{"--tz needs a time-zone id, such as Europe/Amsterdam"};
        }
        options.zoneId = parser.value(tz).trimmed();
    }

    const int periods = parser.isSet(date) + parser.isSet(month) + parser.isSet(year);
    if (periods > 1) throw Failure{"give one of --date, --month and --year"};
    if (parser.isSet(date)) {
        options.period = TablePeriod::Day;
        options.first = options.last = readDate("date", parser.value(date), 3);
    } else if (parser.isSet(year)) {
        options.period = TablePeriod::Year;
        options.first = readDate("year", parser.value(year), 1);
        options.last = {options.first.year, 12, 31};
    } else {
        options.period = TablePeriod::Month;
        options.first = parser.isSet(month) ? readDate("month", parser.value(month), 2)
                                            : CivilDate{today.year, today.month, 1};
        options.last = {options.first.year, options.first.month,
                        daysInMonth(options.first.year, options.first.month)};
    }

    if (parser.isSet(format)) options.format = formatOf(parser.value(format));
    options.standardTime = parser.isSet(standard);
    if (parser.isSet(output)) {
        if (parser.value(output).isEmpty()) throw Failure{"--output needs a file name"};
        options.output = parser.value(output);
    }
    if (parser.isSet(method)) options.method = methodOf(parser.value(method));
    if (parser.isSet(elevation)) {
        options.elevation = numberOf("elevation", parser.value(elevation), 0, 10000);
    }
    if (parser.isSet(columns)) options.columns = columnsOf(parser.value(columns));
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
    return options;
}

}  // namespace

ParsedOptions parseTableOptions(const QStringList& arguments, CivilDate today) {
    try {
        return {parse(arguments, today), QString()};
    } catch (const Failure& failure) {
        return {std::nullopt, failure.message};
    }
}

QString tableHelpText() {
    return QStringLiteral(
        "Usage: crepusk-table [PLACE] [PERIOD] [--format text|csv|ics|json]\n"
        "                     [--standard-time] [--output FILE] [--help] [--version]\n"
        "Sunrise, sunset, day length and twilight for each day, as the window shows them.\n"
        "PLACE (default: the place the window opens with)\n"
        "  --city \"NAME, STATE\"  a city of the program's city files, in any case\n"
        "  --place TEXT         a town by name: Utrecht, \"Springfield, Illinois\"\n"
        "  --list-places TEXT   list the towns whose names match TEXT, and stop\n"
        "  --lat 40.45N --lon 74.00W --zone EST\n"
        "                       degrees.minutes and a direction letter, as in the\n"
        "                       location dialog; a zone code of its list, or +5:45\n"
        "  --dst auto|on|off    daylight saving by the place's rule, always, never\n"
        "  --tz ZONEID          auto follows this zone's dates (Europe/Amsterdam)\n"
        "PERIOD (default: this month)\n"
        "  --date 2025-03-01 | --month 2025-03 | --year 2025\n"
        "OUTPUT\n"
        "  --format FORMAT      text (a table to read; the default), csv, ics or json\n"
        "  --standard-time      the zone's standard time all year, in every format\n"
        "  --columns LIST|all   the columns by name, in order (date,sunset,solar_noon)\n"
        "  --method almanac|precise, --elevation METRES, --angle DEG: see the manual\n"
        "  --output FILE        write FILE, replaced whole, instead of standard output\n"
        "Examples:\n"
        "  crepusk-table --city \"Denver, CO\" --year 2025 --format ics --output sun.ics\n"
        "  crepusk-table --city \"Denver, CO\" --method precise --columns all --format csv\n"
        "Exit status: 0 done, 1 failed (unknown city, unwritable file), 2 usage error.\n");
}

}  // namespace crepusk
