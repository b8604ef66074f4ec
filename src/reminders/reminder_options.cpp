// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/reminder_options.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QRegularExpression>

#include "reminders/reminder_text.h"
#include "tables/next_event.h"

namespace crepusk {

namespace {

// Thrown by parse and numberOf at the first wrong option. parseReminderOptions turns it into the
// error text, so half-checked options are never returned.
struct Failure {
    QString message;
};

// The options crepusk-table takes for a place and a method, passed on to it.
const char* const kPlaceOptions[] = {"city", "place", "lat", "lon", "zone", "dst", "tz", "method"};

// Surrounding spaces are allowed: " 4 " gives 4. Zero, negatives, out-of-range numbers and text
// such as "3x" or "" are refused.
int numberOf(const QString& option, const QString& text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < 1) {
        throw Failure{
            ReminderText::tr("--%1 takes a reminder's number as --list shows it, not \"%2\"")
                .arg(option, text)};
    }
    return number;
}

// The checks run in order: syntax, then exactly one action, then options that belong to another
// action, then the chosen action's values.
ReminderOptions parse(const QStringList& arguments, CivilDate today) {
    QCommandLineParser parser;
    // A single dash takes a whole word, so "-list" is read as "--list".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({{QStringList{"help", "h"}, ""},
                       {"version", ""},
                       {"add", "", "event"},
                       {"offset", "", "offset"},
                       {"message", "", "text"},
                       {"list", ""},
                       {"format", "", "format"},
                       {"remove", "", "number"},
                       {"clear", ""},
                       {"enable", "", "number"},
                       {"disable", "", "number"},
                       {"run", ""},
                       {"now", "", "time"}});
    for (const char* option : kPlaceOptions) parser.addOption({option, "", "value"});
    // The program name is put first because QCommandLineParser::parse takes the first item as the
    // program's name.
    if (!parser.parse(QStringList{"crepusk-reminders"} + arguments)) {
        throw Failure{parser.errorText()};
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw Failure{ReminderText::tr("unexpected argument \"%1\" (options start with --)")
                          .arg(parser.positionalArguments().first())};
    }
    ReminderOptions options;
    // --help, then --version, return before the one-action check, so either one wins over any
    // other action given with it.
    if (parser.isSet("help")) return options;
    if (parser.isSet("version")) {
        options.action = ReminderAction::Version;
        return options;
    }
    const struct {
        const char* name;
        ReminderAction action;
    } actions[] = {{"add", ReminderAction::Add},       {"list", ReminderAction::List},
                   {"remove", ReminderAction::Remove}, {"clear", ReminderAction::Clear},
                   {"enable", ReminderAction::Enable}, {"disable", ReminderAction::Disable},
                   {"run", ReminderAction::Run}};
    // Counts the actions given: none, or two such as --add with --list, is a usage error.
    int given = 0;
    for (const auto& entry : actions) {
        if (!parser.isSet(entry.name)) continue;
        ++given;
        options.action = entry.action;
    }
    if (given != 1) {
        throw Failure{ReminderText::tr(
            "give one of --add, --list, --remove, --clear, --enable, --disable and --run")};
    }

    // --offset and --message count with the place options as belonging to --add.
    bool placeGiven = parser.isSet("offset") || parser.isSet("message");
    for (const char* option : kPlaceOptions) placeGiven = placeGiven || parser.isSet(option);
    if (placeGiven && options.action != ReminderAction::Add) {
        throw Failure{ReminderText::tr("--offset, --message and the place go with --add")};
    }
    if (parser.isSet("format") && options.action != ReminderAction::List) {
        throw Failure{ReminderText::tr("--format goes with --list")};
    }
    if (parser.isSet("now") && options.action != ReminderAction::Run) {
        throw Failure{ReminderText::tr("--now goes with --run")};
    }

    switch (options.action) {
        case ReminderAction::Add: {
            const QString event = parser.value("add");
            if (!isReminderEvent(event)) {
                throw Failure{ReminderText::tr("--add takes one of %1; \"%2\" is not one")
                                  .arg(reminderEvents().join(", "), event)};
            }
            // --add is handed to crepusk-table's parser as --next EVENT with the same offset and
            // place options, so the same rules check them. For example, --add sunset --offset
            // -0:30 --city "Denver, CO" becomes --next sunset --offset -0:30 --city "Denver, CO".
            QStringList table{"--next", event};
            if (parser.isSet("offset")) table << "--offset" << parser.value("offset");
            for (const char* option : kPlaceOptions) {
                if (parser.isSet(option))
                    table << QString("--%1").arg(option) << parser.value(option);
            }
            const ParsedOptions parsed = parseTableOptions(table, today);
            if (!parsed.options) throw Failure{parsed.error};
            options.table = *parsed.options;
            options.message = parser.value("message");
            break;
        }
        case ReminderAction::List:
            if (parser.isSet("format")) {
                const QString format = parser.value("format");
                // Only the exact lowercase words are taken.
                if (format != "text" && format != "json") {
                    throw Failure{
                        ReminderText::tr("--format takes text or json, not \"%1\"").arg(format)};
                }
                options.json = format == "json";
            }
            break;
        case ReminderAction::Remove:
        case ReminderAction::Enable:
        case ReminderAction::Disable: {
            const char* name = options.action == ReminderAction::Remove   ? "remove"
                               : options.action == ReminderAction::Enable ? "enable"
                                                                          : "disable";
            options.number = numberOf(name, parser.value(name));
            break;
        }
        case ReminderAction::Run:
            if (parser.isSet("now")) {
                const QDateTime now = QDateTime::fromString(parser.value("now"), Qt::ISODate);
                const QString text = parser.value("now");
                // Qt's ISO parsing reads a moment without an offset as local time, so the text
                // itself must end in Z or ±HH:MM. "2026-12-17T16:20" is refused, while
                // "2026-12-17T16:20-07:00" gives 23:20 UTC; "+0700" without a colon is refused
                // too.
                const bool zoned =
                    text.endsWith('Z') || text.contains(QRegularExpression(R"([+-]\d\d:\d\d$)"));
                if (!now.isValid() || !zoned) {
                    throw Failure{
                        ReminderText::tr("--now takes a moment with its offset, as "
                                         "2026-12-17T16:20-07:00 or 2026-12-17T23:20Z; \"%1\" is "
                                         "not one")
                            .arg(text)};
                }
                // Kept as UTC seconds; main turns this into a shift from the real clock.
                options.nowUtcSeconds = now.toSecsSinceEpoch();
            }
            break;
        case ReminderAction::Help:
        case ReminderAction::Version:
        case ReminderAction::Clear:
            break;
    }
    return options;
}

}  // namespace

bool isReminderEvent(const QString& name) {
    return reminderEvents().contains(name);
}

// Keeps the order of eventNames but leaves out names starting with "angle_", so --add cannot take
// them.
QStringList reminderEvents() {
    QStringList names;
    for (std::string_view name : eventNames()) {
        if (name.starts_with("angle_")) continue;
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return names;
}

ParsedReminderOptions parseReminderOptions(const QStringList& arguments, CivilDate today) {
    // Only Failure is caught; any other exception passes on to the caller.
    try {
        return {parse(arguments, today), QString()};
    } catch (const Failure& failure) {
        return {std::nullopt, failure.message};
    }
}

// The event list in this text is written out by hand, not built from reminderEvents().
QString reminderHelpText() {
    //: The usage of crepusk-reminders, one screen of at most 80 columns. Options,
    //: their values (text, json, almanac...) and event names are not translated.
    return ReminderText::tr(
        "Usage: crepusk-reminders --add EVENT [--offset [+-]H:MM] [PLACE] [--message TEXT]\n"
        "       crepusk-reminders --list [--format text|json]\n"
        "       crepusk-reminders --remove N | --clear | --enable N | --disable N\n"
        "       crepusk-reminders --run\n"
        "A desktop notification every day at an event of the sun, plus an offset.\n"
        "EVENT  sunrise, sunset, civil_dawn, civil_dusk, nautical_..., astronomical_...,\n"
        "       solar_noon, golden_morning_start, ..., blue_evening_end\n"
        "PLACE (default: the place the window opens with, kept as it is now)\n"
        "  --city \"NAME, STATE\"  --place TEXT  --lat 40.45N --lon 74.00W --zone EST\n"
        "  --dst auto|on|off  --tz ZONEID  --method almanac|precise\n"
        "  --run    stay running and show each reminder when it is due\n"
        "  --now TIME   with --run: start the clock at TIME (2026-12-17T16:20-07:00)\n"
        "The reminders are kept in ~/.config/crepusk/reminders.json.\n"
        "Example:\n"
        "  crepusk-reminders --add sunset --offset -0:30 --city \"Denver, CO\"\n"
        "Exit status: 0 done, 1 failed, 2 usage error.\n");
}

}  // namespace crepusk
