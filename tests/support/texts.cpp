// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/texts.h"

#include "solar/engine.h"

namespace crepusk::testing {

// A test comparing against these bytes needs each of the twelve lines, the last being a lone "*",
// to match exactly, CR LF included.
const std::string kCityFileHeader =
    "* City Name (chr$(46) between city, state or city country)\r\n"
    "* Latitude Direction (N or S)\r\n"
    "* Latitude Degrees\r\n"
    "* Latitude Minutes\r\n"
    "* Longitude Direction (E or W)\r\n"
    "* Longitude Degrees\r\n"
    "* Longitude Minutes\r\n"
    "*   Time Zone Code\r\n"
    "*   Automatic Daylight Savings (USA) Flag (Y or N) (chr$(46)after\r\n"
    "*   Three letter country (chr$(46) after\r\n"
    "*   Pre-Sort Key (A thru D)\r\n"
    "*\r\n";

std::string expectedLabel(const char* longitude, const char* latitude, double zone, bool dst,
                          const QDate& date) {
    // true maps to the daylight saving flag -1 and false to 0, the same flags the engine tests
    // pass; the QDate is copied field by field into a CivilDate.
    const RiseSetTexts times = RiseSetTimes(longitude, latitude, zone, dst ? -1 : 0,
                                            CivilDate{date.year(), date.month(), date.day()});
    // Two spaces separate the halves, as in the dialog's label.
    return "Sunrise: " + times.sunrise + "  Sunset: " + times.sunset;
}

}  // namespace crepusk::testing
