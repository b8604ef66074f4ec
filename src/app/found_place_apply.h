// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A place found by name, put into the location dialog as if the user had
// picked it from the city list: the name box, the six coordinate boxes, the
// zone, the automatic daylight-saving box and the place's zone id; the times
// follow at once. Nothing is written to a city file.

#include "platform/gazetteer_source.h"

namespace crepusk {

class Crepusk;

// Fills the dialog with place, its zone judged in the year of the selected
// day. A place whose zone's standard offset has no entry in the zone list,
// whose zone the time-zone database does not know, or whose name a city file
// cannot hold is not taken: a message says why and nothing changes.
void applyFoundPlace(Crepusk& app, const GazetteerRecord& place);

}  // namespace crepusk
