// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/day_tooltip.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "app/crepusk.h"
#include "app/current_place.h"
#include "platform/date_convert.h"
#include "sky/sky_frame.h"
#include "tables/day_columns.h"

namespace crepusk {

namespace {

// "6:30a", or "none" when the event has no time.
QString eventText(const RowEvent& event) {
    return QString::fromStdString(sunEventText({event.kind, event.minuteOfDay}));
}

}  // namespace

QString dayTooltipText(const DayRow& row, const QString& placeName) {
    QStringList lines;
    const QString date = QLocale().toString(toQDate(row.date), QLocale::LongFormat);
    if (!placeName.isEmpty()) lines << placeName;
    lines << date;
    // The first line says when the times are the precise method's.
    if (row.extras && row.extras->method == "precise") {
        //: The first line of a day's tooltip (a place or a date) when the
        //: times are the precise method's.
        lines.front() =
            QCoreApplication::translate("crepusk::DayTooltip", "%1 (precise)").arg(lines.front());
    }
    for (const std::string& line : dayTipLines(row)) lines << QString::fromStdString(line);
    if (row.extras) {
        const DayExtras& x = *row.extras;
        //: %1 is the time of solar noon, %2 the sun's altitude in degrees.
        lines << QCoreApplication::translate("crepusk::DayTooltip", "Solar noon %1, %2° high")
                     .arg(eventText(x.solarNoon))
                     .arg(x.noonAltitude, 0, 'f', 1);
        if (x.goldenMorningStart.kind == EventKind::Time ||
            x.goldenEveningEnd.kind == EventKind::Time) {
            //: The morning's golden hour from %1 to %2, the evening's from %3 to %4.
            lines << QCoreApplication::translate("crepusk::DayTooltip",
                                                 "Golden hours %1 to %2, %3 to %4")
                         .arg(eventText(x.goldenMorningStart), eventText(x.goldenMorningEnd),
                              eventText(x.goldenEveningStart), eventText(x.goldenEveningEnd));
        }
    }
    return lines.join('\n');
}

QString dayTooltip(Crepusk& app, const QDate& day) {
    if (!day.isValid()) return {};
    TablePlace place = tablePlace(*app.ensureLocationForm(), app.state().CurCity,
                                  app.state().ZoneRule.get(), app.state().PreciseTimes);
    place.moon = true;
    return dayTooltipText(dayRow(place, toCivil(day)), app.state().CurCity);
}

std::optional<PrincipalPhase> principalPhaseOn(Crepusk& app, const QDate& day) {
    if (!day.isValid()) return std::nullopt;
    const TablePlace place =
        tablePlace(*app.ensureLocationForm(), app.state().CurCity, app.state().ZoneRule.get());
    const CivilDate date = toCivil(day);
    // The day's clock as its row has it (daylight saving by the place's rule
    // or the box); the almanac's row is the cheap way to it.
    const DayClock clock{julianDayAtMidnight(date), dayRow(place, date).utcOffsetMinutes};
    const std::vector<PhaseInstant> phases =
        principalPhasesBetween(clock.julianDay(0), clock.julianDay(24 * 60));
    if (phases.empty()) return std::nullopt;
    return phases.front().phase;
}

}  // namespace crepusk
