// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/day_tooltip.h"

#include <QLocale>
#include <QStringList>

#include "app/crepusk.h"
#include "app/current_place.h"
#include "platform/date_convert.h"
#include "tables/day_columns.h"

namespace crepusk {

QString dayTooltipText(const DayRow& row, const QString& placeName) {
    QStringList lines;
    if (!placeName.isEmpty()) lines << placeName;
    lines << QLocale().toString(toQDate(row.date), QLocale::LongFormat);
    for (const std::string& line : dayTipLines(row)) lines << QString::fromStdString(line);
    return lines.join('\n');
}

QString dayTooltip(Crepusk& app, const QDate& day) {
    if (!day.isValid()) return {};
    const TablePlace place =
        tablePlace(*app.ensureLocationForm(), app.state().CurCity, app.state().ZoneRule.get());
    return dayTooltipText(dayRow(place, toCivil(day)), app.state().CurCity);
}

}  // namespace crepusk
