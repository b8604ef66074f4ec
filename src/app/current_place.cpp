// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/current_place.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "civil/zone_table.h"
#include "sky/coordinate_text.h"
#include "solar/precise_sky.h"
#include "ui/location_form.h"

namespace crepusk {

PlaceInputs currentPlace(const LocationForm& form) {
    PlaceInputs place;
    place.zoneEntry = form.tzList()->currentText().toStdString();
    place.zoneOffset = zoneOffsetOf(place.zoneEntry);
    // The direction boxes give the sign: latitude is negative only when latDir reads exactly "S",
    // and longitude only when longDir reads exactly "E". Any other text, empty included, gives a
    // positive value.
    place.latitude =
        coordinateText(form.latDir()->text() == "S", form.latDeg()->text().toStdString(),
                       form.latSec()->text().toStdString());
    place.longitude =
        coordinateText(form.longDir()->text() == "E", form.longDeg()->text().toStdString(),
                       form.longSec()->text().toStdString());
    return place;
}

TablePlace tablePlace(const LocationForm& form, const QString& name, const DaylightSavingRule* rule,
                      bool precise) {
    // Reading through currentPlace keeps the table's coordinates and zone identical to what
    // ShowTimes uses.
    const PlaceInputs inputs = currentPlace(form);
    TablePlace place;
    place.name = name.toStdString();
    place.longitude = inputs.longitude;
    place.latitude = inputs.latitude;
    place.zoneEntry = inputs.zoneEntry;
    // Without precise, sky and extras stay at TablePlace's defaults.
    if (precise) {
        place.sky = &preciseSky();
        place.extras = true;
    }
    // DSTAutoCk takes precedence, so DSTCk is read only when automatic daylight saving is off.
    // Only the rule pointer is stored, not a copy.
    if (form.dstAutoCk()->isChecked()) {
        place.dst = DstMode::Auto;
        place.rule = rule;
    } else {
        place.dst = form.dstCk()->isChecked() ? DstMode::On : DstMode::Off;
    }
    return place;
}

}  // namespace crepusk
