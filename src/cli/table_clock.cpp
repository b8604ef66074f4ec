// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_clock.h"

#include "cli/table_options.h"
#include "cli/table_text.h"

namespace crepusk {

QString readClockChoice(const QCommandLineParser& parser, TableOptions& options) {
    // Without --clock nothing is set and no error is returned.
    if (!parser.isSet("clock")) return {};
    const QString name = parser.value("clock");
    // An unknown name leaves options.clock empty and is reported before any format check.
    options.clock = clockStyleNamed(name);
    if (!options.clock) {
        return TableText::tr("--clock takes classic, locale or 24, not \"%1\"").arg(name);
    }
    // Pictures are refused first, then the other machine formats, each with its own message, so
    // only text reaches the action check.
    if (options.format == TableFormat::Svg || options.format == TableFormat::Png) {
        return TableText::tr("--clock sets the times of text tables, not of a picture");
    }
    if (options.format != TableFormat::Text) {
        return TableText::tr(
            "--clock sets the times of text tables; csv, json and ics keep their ISO times");
    }
    // Text tables and --track pass; --at and every question are refused.
    if (options.action != TableAction::Table || options.position == PositionAction::At) {
        return TableText::tr(
            "--clock sets the times of text tables, not the answers of --at, --next, --wait, "
            "--is or --state");
    }
    return {};
}

TextClock textClockOf(const TableOptions& options) {
    // The 24-hour clock is the tables' own.
    if (!options.clock || *options.clock == ClockStyle::TwentyFour) return {};
    const ClockStyle style = *options.clock;
    // The lambda copies style, so the clock does not refer back to options; minute 1108 (18 × 60 +
    // 28) in classic comes out as "6:28p".
    return TextClock(
        [style](int minuteOfDay) { return clockText(minuteOfDay, style).toStdString(); });
}

}  // namespace crepusk
