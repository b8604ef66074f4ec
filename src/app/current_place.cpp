#include "app/current_place.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "solar/zone_table.h"
#include "ui/location_form.h"

namespace crepusk {

namespace {

// A minutes text of one character means minutes: "5" is read as 05.
QString minutesText(const QString& text) {
    return text.size() == 1 ? "0" + text : text;
}

}  // namespace

PlaceInputs currentPlace(const LocationForm& form) {
    const QString longSign = form.longDir()->text() == "E" ? "-" : "";
    const QString latSign = form.latDir()->text() == "S" ? "-" : "";
    PlaceInputs place;
    place.zoneEntry = form.tzList()->currentText().toStdString();
    place.zoneOffset = zoneOffsetOf(place.zoneEntry);
    place.latitude =
        (latSign + form.latDeg()->text() + "." + minutesText(form.latSec()->text())).toStdString();
    place.longitude =
        (longSign + form.longDeg()->text() + "." + minutesText(form.longSec()->text()))
            .toStdString();
    return place;
}

TablePlace tablePlace(const LocationForm& form, const QString& name,
                      const DaylightSavingRule* rule) {
    const PlaceInputs inputs = currentPlace(form);
    TablePlace place;
    place.name = name.toStdString();
    place.longitude = inputs.longitude;
    place.latitude = inputs.latitude;
    place.zoneEntry = inputs.zoneEntry;
    if (form.dstAutoCk()->isChecked()) {
        place.dst = DstMode::Auto;
        place.rule = rule;
    } else {
        place.dst = form.dstCk()->isChecked() ? DstMode::On : DstMode::Off;
    }
    return place;
}

}  // namespace crepusk
