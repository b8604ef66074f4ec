// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/longitude_warning.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/describe.h"
#include "ui/location_form.h"

namespace crepusk {

namespace {

// The box's own background, kept while the tint covers it.
constexpr const char* kUntintedBase = "untintedBase";

// Turns the box's warning tint on or off. Its untinted base colour is kept in a dynamic property
// while the tint shows. Repeating a call with the same flag changes nothing, and turning the tint
// off restores the colour the box had before it was first tinted.
void tint(QLineEdit& box, bool on) {
    QPalette pal = box.palette();
    const QVariant kept = box.property(kUntintedBase);
    if (on && !kept.isValid()) {
        box.setProperty(kUntintedBase, pal.color(QPalette::Base));
        pal.setColor(QPalette::Base, kLongitudeWarningTint);
        box.setPalette(pal);
    } else if (!on && kept.isValid()) {
        pal.setColor(QPalette::Base, kept.value<QColor>());
        box.setPalette(pal);
        box.setProperty(kUntintedBase, QVariant());
    }
}

}  // namespace

void showLongitudeWarning(LocationForm& form, const QString& warning) {
    // An empty warning removes the tint and clears the label's description. Any other text tints
    // the box and describes the label.
    tint(*form.longDir(), !warning.isEmpty());
    describe(*form.sunriseSunset(), warning);
}

}  // namespace crepusk
