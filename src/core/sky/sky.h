// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one interface to the sky. For a place and a civil day, a method answers
// when a body rises above and sets below an altitude (or that it stays up or
// down all day), and when the sun is highest. The day tables, the window's
// driver and everything that shows a time ask only this; a method's own
// working values stay behind it. The almanac method (solar/almanac_sky.h) is
// the first; another method, or another body, is a further SkyMethod.

#include <memory>
#include <string>
#include <string_view>

#include "civil/civil_date.h"
#include "civil/zone_table.h"
#include "sky/sky_position.h"
#include "sky/sun_event.h"

namespace crepusk {

// A place as the location dialog holds it.
struct SkyPlace {
    std::string longitude;        // [-]D.MM, west positive ("74.00", "-15.38")
    std::string latitude;         // [-]D.MM, north positive ("40.45")
    double zoneOffset = 0;        // packed hours.minutes of standard time, east positive
    bool daylightSaving = false;  // the clock is an hour ahead of standard time
};

// The place's clock in minutes east of UTC: its zone's standard offset, and
// an hour more with daylight saving.
inline int utcOffsetMinutes(const SkyPlace& place) {
    return zoneOffsetMinutes(place.zoneOffset) + (place.daylightSaving ? 60 : 0);
}

// Altitudes of the sun's centre, in degrees above the horizon (negative:
// below). Sunrise and sunset are the official zenith of 90 degrees 50
// minutes; the twilights end at 6, 12 and 18 degrees below.
inline constexpr double kSunriseAltitude = -50.0 / 60.0;
inline constexpr double kCivilTwilightAltitude = -6.0;
inline constexpr double kNauticalTwilightAltitude = -12.0;
inline constexpr double kAstronomicalTwilightAltitude = -18.0;
// The golden hour: the sun's centre between these two altitudes.
inline constexpr double kGoldenLowAltitude = -4.0;
inline constexpr double kGoldenHighAltitude = 6.0;

// How far a sea horizon seen from height metres above it lies below the
// level horizon, in degrees: 1.76 arc minutes times the square root of the
// height in metres (refraction included). 0 for heights of 0 or less.
double horizonDip(double heightMetres);

// The day's rising through an altitude and its setting through it.
struct Crossings {
    SunEvent rising;
    SunEvent setting;
    friend bool operator==(const Crossings&, const Crossings&) = default;
};

// One place on one day, prepared once for every question about that day.
class SkyDay {
public:
    virtual ~SkyDay() = default;
    // The crossings of altitudeDegrees (one of the constants above, or any
    // other angle), in local clock minutes.
    virtual Crossings crossings(double altitudeDegrees) const = 0;
    // The clock minute of solar noon, from the day's midnight; may lie
    // outside 0..1439 where a place is far from its zone's meridian.
    virtual int solarNoonMinute() const = 0;
    // Solar noon before rounding, in clock minutes from the day's midnight.
    virtual double solarNoonExact() const = 0;
    // The moment of a crossing as the method has it before rounding, in
    // clock minutes from the day's midnight (not wrapped into the day); NaN
    // when the day has no such crossing.
    virtual double crossingMinute(double altitudeDegrees, bool rising) const = 0;
    // Where the sun stands at a moment of the day, given in clock minutes
    // from the day's midnight (sky/sky_position.h).
    virtual SunPosition position(double clockMinute) const = 0;
};

class SkyMethod {
public:
    virtual ~SkyMethod() = default;
    // The method's name as tables write it: "almanac", "precise".
    virtual std::string_view name() const = 0;
    // Any place and date give a day: out-of-range or non-numeric coordinates
    // are computed through, as the window computes them.
    virtual std::unique_ptr<SkyDay> day(const SkyPlace& place, CivilDate date) const = 0;
};

}  // namespace crepusk
