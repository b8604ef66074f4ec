// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/clock_basis_text.h"

#include <QCoreApplication>

namespace crepusk {

QString clockBasisWords(const ClockBasis& basis) {
    const QString zone = QString::fromStdString(basis.zoneName);
    const QString stem = QString::fromStdString(basis.zoneStem);
    const QString offset = QString::fromStdString(utcOffsetText(basis.utcOffsetMinutes));
    switch (basis.kind) {
        case ClockBasis::Kind::Standard:
            //: %1 a zone's name without "Time" ("Eastern"), %2 its offset ("-05:00").
            return QCoreApplication::translate("crepusk::ClockText", "%1 Standard Time (UTC%2)")
                .arg(stem, offset);
        case ClockBasis::Kind::Daylight:
            //: %1 a zone's name without "Time" ("Eastern"), %2 its summer offset ("-04:00").
            return QCoreApplication::translate("crepusk::ClockText", "%1 Daylight Time (UTC%2)")
                .arg(stem, offset);
        case ClockBasis::Kind::ByRule:
            break;
    }
    if (basis.ruleId.empty()) {
        //: %1 a zone's name ("Eastern Time"), %2 its standard offset ("-05:00").
        return QCoreApplication::translate("crepusk::ClockText",
                                           "%1 (UTC%2), daylight saving as in the United States")
            .arg(zone, offset);
    }
    //: %1 a zone's name ("Eastern Time"), %2 its standard offset ("-05:00"), %3 the
    //: time-zone database id whose rule it follows ("Europe/Amsterdam").
    return QCoreApplication::translate("crepusk::ClockText", "%1 (UTC%2), daylight saving as in %3")
        .arg(zone, offset, QString::fromStdString(basis.ruleId));
}

}  // namespace crepusk
