// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The moon behind the sky interface (sky/sky.h). For a place and a civil
// day (the place's clock, 0h to 24h), the moments the moon's upper limb
// crosses an altitude: moonrise and moonset are the upper limb 34' below a
// level horizon, seen from the place (topocentric: the moon's parallax of up
// to a degree moves its rise by minutes) with no refraction model, as the
// almanac offices define them. The moon comes back to the horizon about 50
// minutes later each day, so a day may have no moonrise (or no moonset), about
// once a month; far north or south it may have two, or the moon may stay up
// or down all day.
//
// The search: the moon's geocentric place (moon/lunar_position.h) is worked
// out at 0h and 12h of Universal Time around the day and interpolated
// between (a polynomial through them: under 5" from the theory itself);
// the upper limb's altitude is taken every two hours of the day, a parabola
// through three samples finds a crossing pair that falls between two
// samples, and each crossing is then refined by regula falsi to under a
// hundredth of a minute. Times are rounded to the nearest minute, and a
// crossing in the day's last half minute shows as 23:59.

#include <memory>
#include <vector>

#include "moon/lunar_position.h"
#include "sky/sky.h"

namespace crepusk {

// The upper limb's altitude at moonrise and moonset, degrees.
inline constexpr double kMoonriseAltitude = -34.0 / 60.0;

// Every crossing of one altitude in one day, in clock minutes from the day's
// midnight (0 <= minute < 1440) before rounding, in order.
struct MoonCrossings {
    std::vector<double> rising;
    std::vector<double> setting;
    // Without crossings: the moon stays above (SunUpAllDay) or below
    // (SunDownAllDay) the altitude all day; Time when it crosses; Undefined
    // for a place that is not a number.
    EventKind state = EventKind::Undefined;
};

class MoonDay : public SkyDay {
public:
    // Every crossing of the upper limb through altitudeDegrees.
    virtual MoonCrossings allCrossings(double altitudeDegrees) const = 0;
    // The moon's geocentric place at a clock minute of the day, as the search
    // has it (interpolated between the theory's nodes).
    virtual MoonPlace placeAt(double clockMinute) const = 0;
};

class MoonSky final : public SkyMethod {
public:
    std::string_view name() const override { return "moon"; }
    std::unique_ptr<SkyDay> day(const SkyPlace& place, CivilDate date) const override;
    std::unique_ptr<MoonDay> moonDay(const SkyPlace& place, CivilDate date) const;
};

// The moon as a sky method. Its crossings are the first rising and the first
// setting of the day (EventKind::NotThisDay when the day has none but others
// do); its "noon" is the moon's upper transit, the one nearest the day's
// middle; position() is the moon's centre seen from the place.
const MoonSky& moonSky();

}  // namespace crepusk
