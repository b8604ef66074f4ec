// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sunset_state.h"

#include <QLineEdit>

#include "ui/describe.h"

namespace crepusk {

QString sunsetStateText(const SunEvent& sunset) {
    return QString::fromUtf8(sunStateSentence(sunset.kind));
}

void describeSunsetBox(QLineEdit& box, const QString& text) {
    describe(box, text);
}

}  // namespace crepusk
