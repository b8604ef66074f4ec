// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The places of the system's gazetteer (Debian's libgeonames: some 24,000
// towns of 15,000 people or more, and every capital), read once, as plain
// values. The only file that sees the library's header, so that its GLib
// names never meet the toolkit's.

#include <string>
#include <vector>

namespace crepusk {

struct GazetteerRecord {
    std::string name;     // UTF-8, as the library gives it (translated when it has a translation)
    std::string state;    // first-level division, may be empty
    std::string country;  // country's name, may be empty
    std::string zoneId;   // time-zone database id, "Europe/Amsterdam"
    double latitudeDeg = 0;   // north positive, -90..90
    double longitudeDeg = 0;  // east positive, -180..180
    unsigned population = 0;
};

// Every place the library holds, in the library's order. Empty when the
// library's data cannot be read (it says so on standard error itself).
std::vector<GazetteerRecord> readGazetteer();

}  // namespace crepusk
