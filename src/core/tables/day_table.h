// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Day tables: for one place and a run of days, one row per day with sunrise,
// sunset, day length, the three twilights, the clock offset in force and
// notes. Pure functions over the sky interface (sky/sky.h): no state, no
// I/O.
//
// Sunrise and sunset are the method's crossings of the sunrise altitude, so
// with the almanac method (the default) a row's times are the window's texts
// for the same place, day and daylight-saving state. Twilight is the same
// method at 6 (civil), 12 (nautical) and 18 degrees (astronomical) below the
// horizon: dawn is the rising, dusk the setting.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "civil/civil_date.h"
#include "civil/dst_rule.h"
#include "moon/moon_phase.h"
#include "sky/sky.h"

namespace crepusk {

// How daylight saving is chosen for each day.
enum class DstMode {
    Auto,  // the place's rule of the day (TablePlace::rule)
    On,    // every day
    Off,   // no day
};

struct TablePlace {
    std::string name;       // UTF-8, e.g. "Denver, CO"
    std::string longitude;  // engine text [-]D.MM, west positive ("74.00", "-15.38")
    std::string latitude;   // engine text [-]D.MM, north positive ("40.45")
    std::string zoneEntry;  // a zone entry (civil/zone_table.h), "Eastern Time (EST)  -5:00"
    DstMode dst = DstMode::Auto;
    // The rule DstMode::Auto follows; nullptr means the United States rule.
    // Must outlive every call that takes the place.
    const DaylightSavingRule* rule = nullptr;
    // The method the times come from; nullptr means the almanac method
    // (solar/almanac_sky.h). Must outlive every call that takes the place.
    const SkyMethod* sky = nullptr;
    // The height of the observer above a sea horizon, in metres: sunrise and
    // sunset are taken at the dip of that horizon (horizonDip). 0 changes
    // nothing.
    double elevation = 0;
    // Work out the further values of a row (DayExtras) as well.
    bool extras = false;
    // With extras: an altitude of the sun's centre, in degrees, whose
    // crossings the rows give (DayExtras::angleRising, angleSetting).
    std::optional<double> angle = std::nullopt;
    // Work out the moon's row (DayRow::moon) as well.
    bool moon = false;
};

// One event of a row.
struct RowEvent {
    EventKind kind = EventKind::Undefined;
    int minuteOfDay = 0;  // local clock, 0..1439, when kind is Time; else 0
    // The calendar day the event falls on, relative to the row's date: -1, 0
    // or +1. A sunset after midnight (a place far west of its zone's meridian)
    // belongs to the next day, though its clock time is shown in its row as
    // the window shows it. Found by placing the event within twelve hours of
    // the day's solar noon, before it for dawns and sunrise, after it for
    // sunset and dusks. 0 unless kind is Time.
    int dayOffset = 0;
    friend bool operator==(const RowEvent&, const RowEvent&) = default;
};

// What a row holds beyond the standard events, when the place asks for it.
// The golden hours are the sun's centre between -4 and +6 degrees, the blue
// hours between -6 and -4 degrees (geometric altitudes, as the twilights').
struct DayExtras {
    RowEvent solarNoon;
    double noonAltitude = 0;    // degrees, at solar noon
    double sunriseAzimuth = 0;  // degrees from true north through east, NaN without sunrise
    double sunsetAzimuth = 0;   // the same for sunset
    RowEvent goldenMorningStart, goldenMorningEnd, goldenEveningStart, goldenEveningEnd;
    RowEvent blueMorningStart, blueMorningEnd, blueEveningStart, blueEveningEnd;
    RowEvent angleRising, angleSetting;
    // How much longer the day is than the day before, in minutes, from the
    // unrounded sunrises and sunsets; nothing when either day lacks one.
    std::optional<double> dayLengthChange;
    std::string method;  // the method's name, "almanac" or "precise"
};

// The moon on a day (moon/moon_sky.h, moon/moon_phase.h): its moonrises and
// moonsets on the row's clock (none, one or, far north or south, two of each),
// the illuminated fraction at local noon and the phase.
struct MoonRow {
    std::vector<int> rises, sets;  // clock minutes 0..1439, in order
    // Time when the moon rises or sets that day; else SunUpAllDay (the moon
    // stays up), SunDownAllDay (it stays down) or Undefined.
    EventKind state = EventKind::Undefined;
    int illumination = 0;  // whole percent, at local noon
    // "full moon", "waxing crescent" and the rest (moon/moon_phase.h).
    std::string phase;
    // The principal phase whose instant falls on the day, and its clock minute.
    std::optional<PrincipalPhase> principal = std::nullopt;
    int principalMinute = 0;
};

struct DayRow {
    CivilDate date;
    RowEvent sunrise, sunset;
    RowEvent civilDawn, civilDusk;
    RowEvent nauticalDawn, nauticalDusk;
    RowEvent astronomicalDawn, astronomicalDusk;
    bool daylightSaving = false;  // the clock is an hour ahead of standard time
    int utcOffsetMinutes = 0;     // local clock = UTC + this (daylight saving included)
    // "daylight saving starts", "daylight saving ends", "sun up all day",
    // "sun down all day", and with the moon "no moonrise", "no moonset",
    // "moon up all day", "moon down all day", "second moonrise 23:58" and the
    // principal phase with its time, "full moon 14:36"; several joined by
    // "; "; empty when none.
    std::string note;
    // Filled when TablePlace::extras is set.
    std::optional<DayExtras> extras = std::nullopt;
    // Filled when TablePlace::moon is set.
    std::optional<MoonRow> moon = std::nullopt;
};

// The row of one day. With standardTime the clock never gains the daylight-
// saving hour, whatever place.dst says, and no switch is noted.
DayRow dayRow(const TablePlace& place, CivilDate date, bool standardTime = false);

// The rows of the days from first to last, both included, in order; empty
// when last is before first. Dates outside their month are clamped first.
std::vector<DayRow> dayTable(const TablePlace& place, CivilDate first, CivilDate last,
                             bool standardTime = false);

// The altitude of the sun's centre at sunrise and sunset for the place: the
// standard one, lowered by the dip of the horizon from its elevation.
double sunriseAltitudeOf(const TablePlace& place);

// The sky of one row's place and day, with the row's clock (its daylight
// saving): what the row's times were rounded from.
std::unique_ptr<SkyDay> skyDayOf(const TablePlace& place, const DayRow& row);

// The time from sunrise to sunset on day, unrounded, in minutes (a sunset
// after the next midnight counts from the same sunrise); NaN when the day
// has no sunrise or no sunset at sunriseAltitude.
double exactDayLength(const SkyDay& day, double sunriseAltitude);

// Day length in minutes: sunset minus sunrise from the rounded minutes,
// modulo 24 hours; 1440 when the sun is up all day (both events), 0 when it
// is down all day (both events). Nothing when either event is not a time and
// the two do not agree on a polar state (the sun rises but does not set that
// day, or the other way round): the day has no length of its own then.
std::optional<int> dayLengthMinutes(const DayRow& row);

}  // namespace crepusk
