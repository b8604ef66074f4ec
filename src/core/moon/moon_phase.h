// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The moon's phases: the instants of the four principal phases from the
// series of Meeus, Astronomical Algorithms (2nd ed., 1998), ch. 49 (the mean
// phase, the periodic terms of new moon, full moon and the quarters with
// their correction W, and the fourteen planetary terms; good to a few
// seconds), turned from Dynamical into Universal Time (deltaTSecondsAt); the
// illuminated fraction of the disk (ch. 48, from the geocentric elongation of
// the moon from the sun and the phase angle); and each day's phase name.

#include <optional>
#include <string_view>
#include <vector>

#include "moon/lunar_position.h"
#include "sky/sky_frame.h"

namespace crepusk {

enum class PrincipalPhase {
    NewMoon,
    FirstQuarter,
    FullMoon,
    LastQuarter,
};

struct PhaseInstant {
    PrincipalPhase phase = PrincipalPhase::NewMoon;
    double julianDay = 0;  // Universal Time
};

// "new moon", "first quarter", "full moon", "last quarter".
std::string_view principalPhaseName(PrincipalPhase phase);

// Every principal phase from julianDay first (included) to last (excluded),
// in order.
std::vector<PhaseInstant> principalPhasesBetween(double first, double last);

// The illuminated fraction of the moon's disk at julianDay, 0..1.
double illuminatedFraction(double julianDay);

// The moon's elongation east of the sun in ecliptic longitude at julianDay,
// degrees, 0..360: 0 at new moon, 90 at first quarter, 180 at full moon.
double elongationInLongitude(double julianDay);

// A day's phase for a place's clock.
struct DayPhase {
    // The principal phase whose instant falls on the day (clock 0h to 24h),
    // with its clock minute (0..1439, rounded; a phase in the day's last half
    // minute shows as 23:59).
    std::optional<PrincipalPhase> principal;
    int principalMinute = 0;
    // The principal phase's name, or "waxing crescent", "waxing gibbous",
    // "waning gibbous", "waning crescent" from the elongation at the day's
    // local noon.
    std::string_view name;
    // The illuminated fraction at local noon, 0..1.
    double illumination = 0;
};

DayPhase dayPhase(const DayClock& clock);
// The same with the moon's place at the day's local noon given.
DayPhase dayPhase(const DayClock& clock, const MoonPlace& moonAtNoon);

}  // namespace crepusk
