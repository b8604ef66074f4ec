// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sanity check of a longitude against its time zone: a place whose
// direction letter is the wrong one (east picked for a place west of
// Greenwich, or the other way round) gets times hours off, and this finds it.

#include <optional>
#include <string>
#include <string_view>

namespace crepusk {

// The parts of the warning below, for a layer that words it in the user's
// language: the longitude as typed ("74°00′ E"), its distance from the
// zone's meridian in whole degrees (149), the zone's name ("Eastern Time"),
// the meridian ("75° W") and the direction letter that would fit ("W").
struct LongitudeMismatch {
    std::string longitude;
    long distanceDeg = 0;
    std::string zoneName;
    std::string meridian;
    std::string suggestedDir;
};

// The mismatch longitudeZoneWarning words, on the same inputs and rules.
std::optional<LongitudeMismatch> longitudeZoneMismatch(std::string_view longDeg,
                                                       std::string_view longMin,
                                                       std::string_view longDir,
                                                       std::string_view zoneEntry);

// The warning for a longitude that lies more than 30 degrees from its zone's
// meridian (the zone's standard offset times 15 degrees, wrapped around 180
// degrees) while the other direction would bring it within 15 degrees of it;
// nothing otherwise. UTF-8, for example
//   "74°00′ E is 149° from the meridian of Eastern Time (75° W): is the direction W?"
// longDeg, longMin and longDir are the texts of the location dialog's boxes:
// degrees and minutes read as numbers (an empty text is 0), and the direction
// is east exactly when it is "E", west otherwise, as the calculation reads
// them. zoneEntry is a zone entry (zone_table.h); its name is the text before
// " (", and an entry without one (no zone chosen) gives nothing.
std::optional<std::string> longitudeZoneWarning(std::string_view longDeg, std::string_view longMin,
                                                std::string_view longDir,
                                                std::string_view zoneEntry);

}  // namespace crepusk
