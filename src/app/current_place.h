// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The current place as the engine reads it: the coordinate boxes and the zone
// list of the location dialog turned into engine inputs, and the daylight
// saving that applies there. ShowTimes, the calendar's tooltips and the
// export all read the place through here.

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

// The current place for a day table, named name. Its daylight saving follows
// rule day by day when DSTAutoCk is ticked (the United States rule of each
// day's year when rule is null), else it is on or off every day as the DSTCk
// box stands. rule must outlive the place's use.
// With precise set, the times come from the precise method and the rows
// carry their extras (solar noon, golden hours).
TablePlace tablePlace(const LocationForm& form, const QString& name, const DaylightSavingRule* rule,
                      bool precise = false);

}  // namespace crepusk
