#include "app/day_tooltip.h"

#include <QLocale>
#include <QStringList>

#include "app/crepusk.h"
#include "app/current_place.h"
#include "platform/date_convert.h"

namespace crepusk {

namespace {

QString eventText(const RowEvent& event) {
    return QString::fromStdString(sunEventText({event.kind, event.minuteOfDay}));
}

bool both(const DayRow& row, EventKind kind) {
    return row.sunrise.kind == kind && row.sunset.kind == kind;
}

}  // namespace

QString dayTooltipText(const DayRow& row, const QString& placeName) {
    QStringList lines;
    if (!placeName.isEmpty()) lines << placeName;
    lines << QLocale().toString(toQDate(row.date), QLocale::LongFormat);

    if (both(row, EventKind::SunUpAllDay) || both(row, EventKind::SunDownAllDay)) {
        lines << QString::fromUtf8(sunStateSentence(row.sunrise.kind));
    } else {
        lines
            << QString("Sunrise %1, sunset %2").arg(eventText(row.sunrise), eventText(row.sunset));
    }

    if (const std::optional<int> length = dayLengthMinutes(row)) {
        lines << QString("Day length %1:%2")
                     .arg(*length / 60, 2, 10, QChar('0'))
                     .arg(*length % 60, 2, 10, QChar('0'));
    }

    if (row.civilDawn.kind != EventKind::Time && row.civilDusk.kind != EventKind::Time) {
        lines << QStringLiteral("No civil twilight");
    } else {
        lines << QString("Civil dawn %1, civil dusk %2")
                     .arg(eventText(row.civilDawn), eventText(row.civilDusk));
    }
    return lines.join('\n');
}

QString dayTooltip(Crepusk& app, const QDate& day) {
    if (!day.isValid()) return {};
    const TablePlace place =
        tablePlace(*app.ensureLocationForm(), app.state().CurCity, app.state().ZoneRule.get());
    return dayTooltipText(dayRow(place, toCivil(day)), app.state().CurCity);
}

}  // namespace crepusk
