// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/found_place_apply.h"

#include <QCoreApplication>
#include <QString>

#include "app/catalogue.h"
#include "app/catalogue_text.h"
#include "app/crepusk.h"
#include "cities/city_line.h"
#include "platform/city_refusal_text.h"
#include "platform/found_place.h"
#include "tables/table_text.h"
#include "ui/location_form.h"
#include "ui/simple_combo.h"

namespace crepusk {

// Each of the three refusals below returns before anything is changed, so a refused place leaves
// the dialog and state as they were; the name box and the record are written only after all three
// checks pass.
void applyFoundPlace(Crepusk& app, const GazetteerRecord& place) {
    // The year of the selected day is passed in, so the zone checks below are judged in that
    // year's terms.
    const FoundPlace found = foundPlaceOf(place, app.state().SelDate.year());
    const QString name = QString::fromStdString(displayNameOf(found));
    if (!found.zoneKnown) {
        //: %1 is a time zone ("Europe/Paris"), %2 the place's name.
        app.notify(QCoreApplication::translate("crepusk::FoundPlace",
                                               "The time zone \"%1\" of %2 is not in this "
                                               "computer's time-zone database.\n\nThe place "
                                               "was not taken.")
                       .arg(QString::fromStdString(place.zoneId), name));
        return;
    }
    // A zoneNumber of 0 marks an offset with no entry in the zone list; the message writes that
    // offset through utcOffsetText.
    if (found.zoneNumber == 0) {
        //: %1 is the place's name, %2 its time zone, %3 an offset ("+5:45").
        app.notify(QCoreApplication::translate(
                       "crepusk::FoundPlace",
                       "The standard time of %1 (%2) is UTC%3, which has no entry in the "
                       "zone list.\n\nThe place was not taken; crepusk-table --place "
                       "computes it at its own offset.")
                       .arg(name, QString::fromStdString(place.zoneId),
                            QString::fromStdString(utcOffsetText(found.standardOffsetMinutes))));
        return;
    }
    // The record is composed into a city-file data line and then split back, so the dialog gets
    // the same name and data part a city file would hold; a record the format refuses stops here,
    // with cityRefusalText giving the reason.
    const ComposeResult line = composeDataLine(found.record);
    if (!line.ok()) {
        //: %1 is the place's name, %2 the reason.
        app.notify(QCoreApplication::translate("crepusk::FoundPlace",
                                               "%1 cannot be held in a city file: %2\n\nThe "
                                               "place was not taken.")
                       .arg(name, cityRefusalText(line)));
        return;
    }
    const CityEntry entry = splitDataLine(line.line);
    // The display name goes into the city list's box, then the data part is applied as a city
    // record, as a pick from the list would be.
    app.ensureLocationForm()->cityList()->setText(fromCityBytes(entry.displayName));
    applyCityRecord(app, fromCityBytes(entry.dataPart));
}

}  // namespace crepusk
