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
#include "tables/table_text.h"

namespace crepusk {

namespace {

QString tipText(const char* text) {
    return QCoreApplication::translate("crepusk::DayTooltip", text);
}

// The name of a day's moon phase as the row gives it ("waxing gibbous").
QString moonPhaseText(const std::string& phase) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("crepusk::DayTooltip", "new moon"),
        QT_TRANSLATE_NOOP("crepusk::DayTooltip", "waxing crescent"),
        QT_TRANSLATE_NOOP("crepusk::DayTooltip", "first quarter"),
        QT_TRANSLATE_NOOP("crepusk::DayTooltip", "waxing gibbous"),
        QT_TRANSLATE_NOOP("crepusk::DayTooltip", "full moon"),
        QT_TRANSLATE_NOOP("crepusk::DayTooltip", "waning gibbous"),
        QT_TRANSLATE_NOOP("crepusk::DayTooltip", "last quarter"),
        QT_TRANSLATE_NOOP("crepusk::DayTooltip", "waning crescent"),
    };
    for (const char* name : names) {
        if (phase == name) return tipText(name);
    }
    return QString::fromStdString(phase);
}

// The moon's line: "Moon rise 9:12p, set 8:40a, 63% lit, waxing gibbous",
// "Moon set 10:57a, no moonrise, ...", "Moon up all day, ...", with a
// principal phase's time: "..., full moon at 2:36p".
QString moonLineText(const MoonRow& moon, ClockStyle clock) {
    const auto times = [clock](const std::vector<int>& minutes) {
        QString list;
        for (int minute : minutes) {
            //: Two times of the moon's rising (or setting) on one day.
            list = list.isEmpty() ? clockText(minute, clock)
                                  : tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "%1 and %2"))
                                        .arg(list, clockText(minute, clock));
        }
        return list;
    };
    QStringList parts;
    if (moon.state == EventKind::SunUpAllDay) {
        //: The moon's line of a day's tooltip: the moon stays above the horizon.
        parts << tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "up all day"));
    } else if (moon.state == EventKind::SunDownAllDay) {
        parts << tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "down all day"));
    } else if (moon.state == EventKind::Time) {
        //: %1 the moon's rising time (or two joined by "and").
        if (!moon.rises.empty())
            parts << tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "rise %1"))
                         .arg(times(moon.rises));
        //: %1 the moon's setting time (or two joined by "and").
        if (!moon.sets.empty())
            parts << tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "set %1"))
                         .arg(times(moon.sets));
        if (moon.rises.empty())
            parts << tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "no moonrise"));
        if (moon.sets.empty())
            parts << tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "no moonset"));
    }
    //: %1 the percentage of the moon's disk lit.
    parts << tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "%1% lit")).arg(moon.illumination);
    const QString phase = moonPhaseText(moon.phase);
    //: %1 a principal phase of the moon ("full moon"), %2 its time.
    parts << (moon.principal ? tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "%1 at %2"))
                                   .arg(phase, clockText(moon.principalMinute, clock))
                             : phase);
    //: The moon's line of a day's tooltip: %1 its parts, joined by ", ".
    return tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "Moon %1"))
        .arg(parts.join(tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", ", "))));
}

// One line of the tooltip in the window's language and clock.
QString tipLineText(const DayRow& row, const TipLine& line, ClockStyle clock) {
    const DayColumn& head = line.columns.front();
    const auto event = [&](std::size_t at) {
        const RowEvent& value = row.*line.columns[at].event;
        return eventClockText({value.kind, value.minuteOfDay}, clock);
    };
    switch (line.shape) {
        case TipShape::SunUpAllDay:
            return tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "The sun is up all day"));
        case TipShape::SunDownAllDay:
            return tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "The sun is down all day"));
        case TipShape::NoEvent:
            if (head.name == "civil_dawn")
                return tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "No civil twilight"));
            break;
        case TipShape::Value:
            if (head.name == "day_length") {
                //: %1 the day's length, hours:minutes.
                return tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "Day length %1"))
                    .arg(QString::fromStdString(dayLengthText(row).value_or("")));
            }
            if (head.name == "moon_phase" && row.moon) return moonLineText(*row.moon, clock);
            break;
        case TipShape::Events:
            if (head.name == "sunrise" && line.columns.size() == 2) {
                //: %1 the time of sunrise, %2 of sunset.
                return tipText(QT_TRANSLATE_NOOP("crepusk::DayTooltip", "Sunrise %1, sunset %2"))
                    .arg(event(0), event(1));
            }
            if (head.name == "civil_dawn" && line.columns.size() == 2) {
                //: %1 the time of civil dawn, %2 of civil dusk.
                return tipText(
                           QT_TRANSLATE_NOOP("crepusk::DayTooltip", "Civil dawn %1, civil dusk %2"))
                    .arg(event(0), event(1));
            }
            break;
    }
    // A line the window has no wording for reads as the tables write it.
    const std::optional<std::string> english = dayTipLineText(
        row, line, [clock](int minute) { return clockText(minute, clock).toStdString(); });
    return english ? QString::fromStdString(*english) : QString();
}

}  // namespace

QString dayTooltipText(const DayRow& row, const QString& placeName, ClockStyle clock) {
    // "6:30a", or "none" when the event has no time.
    const auto eventText = [clock](const RowEvent& event) {
        return eventClockText({event.kind, event.minuteOfDay}, clock);
    };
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
    for (const TipLine& line : dayTipContent(row)) lines << tipLineText(row, line, clock);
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
    return dayTooltipText(dayRow(place, toCivil(day)), app.state().CurCity, app.state().Clock);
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
