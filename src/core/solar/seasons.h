// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The equinoxes and solstices: the moments the sun's apparent geocentric
// longitude (of the true equinox of date) is 0, 90, 180 and 270 degrees.
//
// The sun's place comes from the routines of ERFA (the open copy of the IAU's
// SOFA library): the earth's heliocentric and barycentric position and
// velocity (eraEpv00, good to a few kilometres over 1900-2100), the annual
// aberration of the sun's direction (eraAb), the frame bias and IAU 2006
// precession to the mean ecliptic and equinox of date (eraEqec06) and the
// IAU 2000A nutation in longitude (eraNut06a). The moment is found in
// Terrestrial Time by Newton's method and turned into Universal Time with
// Delta T (sky/delta_t.h), whose forecast dominates the error outside the
// observed years.

#include <array>
#include <string_view>

namespace crepusk {

enum class Season { MarchEquinox, JuneSolstice, SeptemberEquinox, DecemberSolstice };

// The four, in the order of the year.
inline constexpr std::array<Season, 4> kSeasons = {
    Season::MarchEquinox, Season::JuneSolstice, Season::SeptemberEquinox, Season::DecemberSolstice};

// "march_equinox", "june_solstice", ...: the name tables write.
std::string_view seasonKey(Season season);
// "March equinox", "June solstice", ...
std::string_view seasonTitle(Season season);

// The sun's apparent geocentric longitude in degrees, 0 <= l < 360, at a
// Julian Day in Terrestrial Time.
double sunApparentLongitude(double julianDayTt);

// The moment of the season in year (astronomical numbering: 0 is 1 BC), as
// a Julian Day in Universal Time.
double seasonJulianDay(int year, Season season);

}  // namespace crepusk
