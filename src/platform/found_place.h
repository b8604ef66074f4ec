// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A gazetteer's place as the rest of the program knows a place: the boxes of
// the location dialog (a city record), and a table's place.

#include <string>

#include "cities/city_writer.h"
#include "platform/gazetteer_source.h"
#include "tables/day_table.h"

namespace crepusk {

struct FoundPlace {
    // Name and ", Country" as the dialog's name box splits them; coordinates
    // rounded to whole minutes (a minute's carry goes into the degrees); the
    // code of the first entry of the zone table whose offset is the zone's
    // standard offset, empty when no entry has it; autoDst when the zone's
    // clock differs between January and July of the year asked about; the
    // place's zone id.
    CityRecord record;
    // The zone's standard offset in minutes east of UTC (the smaller of its
    // January and July offsets); 0 when the zone is unknown.
    int standardOffsetMinutes = 0;
    int zoneNumber = 0;      // 1-based entry of the zone table; 0: none has the offset
    bool zoneKnown = false;  // the system's time-zone database holds the zone id
};

// The place for record, its zone judged in the given year.
FoundPlace foundPlaceOf(const GazetteerRecord& record, int year);

// "Name, Country".
std::string displayNameOf(const FoundPlace& place);

// The place for a table: the engine texts as the window builds them, the
// zone's table entry, or, when its offset has none, an entry made for it
// ("Asia/Kathmandu ()  +5:45") so the table computes at the zone's own
// offset; DstMode::Auto when the zone keeps summer time, else Off. The rule
// is left for the caller.
TablePlace tablePlaceOf(const FoundPlace& place);

}  // namespace crepusk
