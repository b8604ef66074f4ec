// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/azimuth_options.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "cli/table_options.h"
#include "cli/table_text.h"
#include "tables/moment.h"

namespace crepusk {

namespace {

// Carries a message out of the nested readers: read throws it, and readAzimuthChoices turns it
// into its returned text.
struct Failure {
    QString message;
};

// One coordinate: decimal degrees, or degrees.minutes with a letter of
// letters (the first positive).
std::optional<double> readOne(const QString& text, double limit, const QString& letters) {
    // Decimal form takes an optional sign, at most three integer digits and a fraction. Packed
    // form takes at most three degree digits, optionally a point with one or two minute digits,
    // and one letter; for example, "40.44N" is 40 + 44/60, about 40.733.
    static const QRegularExpression decimal(R"(^[+-]?\d{1,3}(?:\.\d+)?\z)");
    static const QRegularExpression packed(R"(^(\d{1,3})(?:\.(\d{1,2}))?([A-Za-z])\z)");
    const QString trimmed = text.trimmed();
    double value = 0;
    if (decimal.match(trimmed).hasMatch()) {
        value = trimmed.toDouble();
    } else if (const QRegularExpressionMatch m = packed.match(trimmed); m.hasMatch()) {
        const QString letter = m.captured(3).toUpper();
        QString minutes = m.captured(2);
        // A single minute digit counts as tens: "40.5N" means 50 minutes, about 40.833 degrees.
        if (minutes.size() == 1) minutes += u'0';
        if (!letters.contains(letter) || minutes.toInt() >= 60) return std::nullopt;
        value =
            (m.captured(1).toInt() + minutes.toInt() / 60.0) * (letter == letters.at(0) ? 1 : -1);
    } else {
        return std::nullopt;
    }
    // Values beyond limit are rejected: 90 for latitude and 180 for longitude.
    if (!(std::abs(value) <= limit)) return std::nullopt;
    return value;
}

// Accepts a number in [low, high], or in (low, high] when lowIncluded is false. Anything else,
// including text that is not a number, throws a Failure naming the option.
double numberOf(const QString& option, const QString& text, double low, double high,
                bool lowIncluded = true) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(lowIncluded ? value >= low : value > low) || !(value <= high)) {
        throw Failure{(lowIncluded
                           ? TableText::tr("--%1 takes a number from %2 up to %3, not \"%4\"")
                           : TableText::tr("--%1 takes a number over %2 up to %3, not \"%4\""))
                          .arg(option, QString::number(low), QString::number(high), text)};
    }
    return value;
}

CivilDate readDay(const QString& option, const QString& text) {
    static const QRegularExpression pattern(R"(^(\d{4})-(\d{2})-(\d{2})\z)");
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    // On a failed match the captures are empty and the date is still built, but the hasMatch test
    // below rejects it first.
    const CivilDate date{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    // The day is checked against its month's length, so 2023-02-29 fails while 2024-02-29 passes.
    if (!m.hasMatch() || date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > daysInMonth(date.year, date.month)) {
        throw Failure{TableText::tr("--%1 takes a day of the calendar, YYYY-MM-DD, not \"%2\"")
                          .arg(option, text)};
    }
    return date;
}

// The checks run in order: search-only options without a search; both modes at once; options of
// other modes; the output format; then the mode's own values; and last the date range. When
// neither search is asked for, it returns without changing options.
void read(const QCommandLineParser& parser, TableOptions& options, CivilDate today) {
    const bool find = parser.isSet("find-azimuth"), toward = parser.isSet("toward");
    if (!find && !toward) {
        for (const char* option : {"tolerance", "event", "altitude", "from", "to", "phase-min"}) {
            if (parser.isSet(option)) {
                throw Failure{
                    TableText::tr("--%1 goes with --find-azimuth or --toward").arg(option)};
            }
        }
        return;
    }
    if (find && toward) throw Failure{TableText::tr("give one of --find-azimuth and --toward")};
    for (const char* option :
         {"at",    "track",  "step",    "object-height", "chart",  "next",        "wait",
          "is",    "state",  "seasons", "extremes",      "moon",   "moon-phases", "columns",
          "angle", "events", "alarm",   "elevation",     "method", "width",       "height"}) {
        if (parser.isSet(option)) {
            throw Failure{
                TableText::tr("--%1 does not go with --find-azimuth or --toward").arg(option)};
        }
    }
    if (options.format != TableFormat::Text && options.format != TableFormat::Csv &&
        options.format != TableFormat::Json) {
        throw Failure{TableText::tr("--find-azimuth and --toward write text, csv or json")};
    }
    options.findAzimuth = true;
    AzimuthQuery& query = options.azimuth;
    query.standardTime = options.standardTime;
    if (find) {
        query.azimuthDeg = numberOf("find-azimuth", parser.value("find-azimuth"), 0, 360);
        // 360 and 0 are the same bearing and are folded to 0.
        if (query.azimuthDeg == 360) query.azimuthDeg = 0;
    } else {
        options.toward = readEarthPoint(parser.value("toward"));
        if (!options.toward) {
            throw Failure{
                TableText::tr("--toward takes LAT,LON in decimal degrees (40.7484,-73.9857) "
                              "or with direction letters (40.44N,73.59W); \"%1\" is not one")
                    .arg(parser.value("toward"))};
        }
    }
    if (parser.isSet("tolerance")) {
        // The tolerance must be above 0 and at most 45.
        query.toleranceDeg = numberOf("tolerance", parser.value("tolerance"), 0, 45, false);
    }
    if (parser.isSet("body")) {
        const QString body = parser.value("body");
        if (body != "sun" && body != "moon") {
            throw Failure{TableText::tr("--body takes sun or moon, not \"%1\"").arg(body)};
        }
        query.body = body == "moon" ? Body::Moon : Body::Sun;
    }
    if (parser.isSet("event")) {
        const QString event = parser.value("event");
        if (event == "rise") {
            query.event = CrossingChoice::Rise;
        } else if (event == "set") {
            query.event = CrossingChoice::Set;
        } else if (event == "any") {
            query.event = CrossingChoice::Any;
        } else {
            throw Failure{TableText::tr("--event takes rise, set or any, not \"%1\"").arg(event)};
        }
    }
    if (parser.isSet("altitude")) {
        query.altitudeDeg = numberOf("altitude", parser.value("altitude"), -90, 90);
    }
    if (parser.isSet("phase-min")) {
        // --body is read above, so this sees the body given on the command line, or else the
        // query's own default.
        if (query.body != Body::Moon) {
            throw Failure{TableText::tr(
                "--phase-min keeps the moon's matches of a lit fraction: give --body moon")};
        }
        query.minIllumination = numberOf("phase-min", parser.value("phase-min"), 0, 1);
    }

    const bool from = parser.isSet("from"), to = parser.isSet("to");
    // Only whether any of these period options is set matters here.
    const bool period = parser.isSet("date") || parser.isSet("month") || parser.isSet("year");
    if (from != to) throw Failure{TableText::tr("--from and --to go together")};
    if (from && period)
        throw Failure{TableText::tr("give --from and --to, or one of --date, --month and --year")};
    if (from) {
        options.first = readDay("from", parser.value("from"));
        options.last = readDay("to", parser.value("to"));
        if (daysSinceEpoch(options.last) < daysSinceEpoch(options.first)) {
            throw Failure{TableText::tr("--to names a day before --from")};
        }
    } else if (!period) {
        // Without --from and --to or a period option, the search covers the whole of today's year.
        options.first = {today.year, 1, 1};
        options.last = {today.year, 12, 31};
    }
    // The day count is inclusive: 2024-01-01 to 2024-12-31 is 366 days.
    if (daysSinceEpoch(options.last) - daysSinceEpoch(options.first) + 1 > kMaxSearchDays) {
        throw Failure{TableText::tr("the search covers at most 100 years")};
    }
    // With a period option, first and last are copied as options already holds them.
    query.first = options.first;
    query.last = options.last;
}

}  // namespace

// Returns an empty string on success, otherwise the first failure's message; options may already
// be partly filled when it fails.
QString readAzimuthChoices(const QCommandLineParser& parser, TableOptions& options,
                           CivilDate today) {
    try {
        read(parser, options, today);
    } catch (const Failure& failure) {
        return failure.message;
    }
    return {};
}

std::optional<EarthPoint> readEarthPoint(const QString& text) {
    // Exactly two comma-separated parts, latitude first and longitude second.
    const QStringList parts = text.split(u',');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<double> lat = readOne(parts[0], 90, "NS");
    const std::optional<double> lon = readOne(parts[1], 180, "EW");
    if (!lat || !lon) return std::nullopt;
    return EarthPoint{*lat, *lon};
}

}  // namespace crepusk
