#pragma once

// The current place as the engine reads it: the coordinate boxes and the zone
// list of the location dialog turned into engine inputs, and the daylight
// saving that applies to a given day there. ShowTimes, the calendar's
// tooltips and the export all read the place through here.

#include <QDate>
#include <QString>
#include <string>

#include "tables/day_table.h"

namespace crepusk {

class LocationForm;

struct PlaceInputs {
    std::string longitude;  // [-]D.MM, "-" for "E"
    std::string latitude;   // [-]D.MM, "-" for "S"
    double zoneOffset = 0;  // packed hours.minutes of the selected zone entry, 0 when none
    std::string zoneEntry;  // the selected zone entry, empty when none
};

// Reads the six coordinate boxes and the zone list as they stand. A
// one-character minutes text means minutes and is read as "0" + text; nothing
// else is checked (the engine decides what any text means).
PlaceInputs currentPlace(const LocationForm& form);

// Whether daylight saving applies on date at the current place: the United
// States rule of date's year when DSTAutoCk is ticked, else the DSTCk box as it
// stands. An invalid date gives the DSTCk box.
bool daylightSavingOn(const LocationForm& form, const QDate& date);

// The current place for a day table, named name: its daylight saving is the
// United States rule when DSTAutoCk is ticked, else on or off as the DSTCk box
// stands, as daylightSavingOn gives it day by day.
TablePlace tablePlace(const LocationForm& form, const QString& name);

}  // namespace crepusk
