// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sunset_state.h"
#include <QCoreApplication>

namespace crepusk {

// Only the two all-day kinds have a sentence; Time, Undefined and NotThisDay give an empty text,
// which callers test for.
QString sunStateText(EventKind kind) {
    switch (kind) {
        case EventKind::SunUpAllDay:
            return QCoreApplication::translate("crepusk::SunState", "The sun is up all day");
        case EventKind::SunDownAllDay:
            return QCoreApplication::translate("crepusk::SunState", "The sun is down all day");
        case EventKind::Time:
        case EventKind::Undefined:
        case EventKind::NotThisDay:
            break;
    }
    return {};
}

QString sunsetStateText(const SunEvent& sunset) {
    return sunStateText(sunset.kind);
}

// Without precise this returns the state, possibly empty. With precise, an empty state gives
// "Sunset by the precise method" alone, and SunUpAllDay gives "Sunset by the precise method. The
// sun is up all day".
QString sunsetDescription(const SunEvent& sunset, bool precise) {
    const QString state = sunsetStateText(sunset);
    if (!precise) return state;
    if (state.isEmpty()) {
        return QCoreApplication::translate("crepusk::SunState", "Sunset by the precise method");
    }
    //: %1 is a sentence such as "The sun is up all day".
    return QCoreApplication::translate("crepusk::SunState", "Sunset by the precise method. %1")
        .arg(state);
}

}  // namespace crepusk
