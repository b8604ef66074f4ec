// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The gazetteer's places as crepusk-table names them: one line per place
// for --list-places, and the short form used on standard error.

#include <QString>
#include <string>
#include <vector>

#include "cli/table_options.h"
#include "platform/gazetteer_source.h"

namespace crepusk {

// One line per place, each ending in "\n": name, state, country, latitude
// and longitude in the form --lat and --lon take ("52.05N", "5.07E",
// rounded to whole minutes) and the zone id, separated by TABs (a TAB in a
// name becomes a blank, a control character "?").
QString placeListing(const std::vector<GazetteerRecord>& places);

// The listing in format: the text above, or CSV (RFC 4180, a header of
// name,state,country,latitude,longitude,zone_id) or a JSON array of objects
// with those keys, the names as they are.
std::string placeListing(const std::vector<GazetteerRecord>& places, TableFormat format);

// "Springfield, Illinois, United States of America (America/Chicago)":
// the parts a place has, its zone id in parentheses.
QString placeSummary(const GazetteerRecord& place);

}  // namespace crepusk
