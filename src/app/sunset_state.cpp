// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sunset_state.h"

namespace crepusk {

QString sunsetStateText(const SunEvent& sunset) {
    return QString::fromUtf8(sunStateSentence(sunset.kind));
}

QString sunsetDescription(const SunEvent& sunset, bool precise) {
    const QString state = sunsetStateText(sunset);
    if (!precise) return state;
    const QString lead = QStringLiteral("Sunset by the precise method");
    return state.isEmpty() ? lead : lead + ". " + state;
}

}  // namespace crepusk
