// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/day_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "civil/zone_table.h"
#include "moon/moon_sky.h"
#include "sky/sky_frame.h"
#include "solar/almanac_sky.h"
#include "tables/table_text.h"

namespace crepusk {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// The rule that DstMode::Auto falls back to when the place names no rule of its own.
const UsDaylightSavingRule kUsRule;

const DaylightSavingRule& ruleOf(const TablePlace& place) {
    return place.rule ? *place.rule : kUsRule;
}

// With standardTime the answer is false whatever place.dst says. On and Off are fixed answers;
// only Auto asks the rule about the given date.
bool dstInForce(const TablePlace& place, CivilDate date, bool standardTime) {
    if (standardTime) return false;
    switch (place.dst) {
        case DstMode::On:
            return true;
        case DstMode::Off:
            return false;
        case DstMode::Auto:
            break;
    }
    return ruleOf(place).inForce(date);
}

// Finds the day offset by rounding the distance from a target to the event, in days. The target
// sits six hours before solar noon for a rising and six hours after it for a setting. Example:
// noon at 780 and a sunset at clock 30 give a target of 1140; (1140 - 30) / 1440 = 0.77, which
// rounds to +1, the next day. A non-Time event keeps offset 0.
RowEvent rowEvent(const SunEvent& event, bool rising, int solarNoonMinute) {
    RowEvent row{event.kind, event.minuteOfDay, 0};
    if (event.kind == EventKind::Time) {
        // Dawns lie within the twelve hours before solar noon, dusks within
        // the twelve hours after it; the target is the middle of that span.
        const int target = solarNoonMinute + (rising ? -360 : 360);
        row.dayOffset = static_cast<int>(
            std::lround(static_cast<double>(target - event.minuteOfDay) / kMinutesPerDay));
    }
    return row;
}

// The substring check keeps a note from appearing twice, so a caller may add the same text for
// sunrise and for sunset.
void addNote(std::string& note, std::string_view text) {
    if (note.find(text) != std::string::npos) return;
    if (!note.empty()) note += "; ";
    note += text;
}

// Called for both sunrise and sunset: when both are polar in the same way, addNote reduces them to
// one note.
void notePolarState(std::string& note, const RowEvent& event) {
    if (event.kind == EventKind::SunUpAllDay) addNote(note, "sun up all day");
    if (event.kind == EventKind::SunDownAllDay) addNote(note, "sun down all day");
}

// %g prints whole angles without decimals, e.g. -4 as "-4". Only polar states produce a note; a
// crossing time adds nothing.
void noteAngle(std::string& note, const RowEvent& event, double angle) {
    char degrees[32];
    std::snprintf(degrees, sizeof degrees, "%g", angle);
    if (event.kind == EventKind::SunUpAllDay) {
        addNote(note, std::string("sun above ") + degrees + "\u00b0 all day");
    } else if (event.kind == EventKind::SunDownAllDay) {
        addNote(note, std::string("sun below ") + degrees + "\u00b0 all day");
    }
}

// Both day lengths come from unrounded crossings. When either day lacks a sunrise or a sunset the
// difference is NaN and dayLengthChange stays empty. The noon minute can lie outside 0..1439, and
// floor(noon / 1440) gives its day, e.g. 1450 gives +1.
DayExtras extras(const TablePlace& place, const SkyDay& day, const SkyDay& dayBefore, DayRow& row,
                 double sunriseAltitude, int noon, const SkyMethod& sky) {
    DayExtras x;
    const double change =
        exactDayLength(day, sunriseAltitude) - exactDayLength(dayBefore, sunriseAltitude);
    if (std::isfinite(change)) x.dayLengthChange = change;
    x.method = std::string(sky.name());
    x.solarNoon = {EventKind::Time, minuteOfDayOf(noon),
                   static_cast<int>(std::floor(noon / 1440.0))};
    x.noonAltitude = day.position(day.solarNoonExact()).altitude;
    const auto azimuth = [&](bool rising) {
        const double minute = day.crossingMinute(sunriseAltitude, rising);
        return std::isnan(minute) ? std::nan("") : day.position(minute).azimuth;
    };
    x.sunriseAzimuth = azimuth(true);
    x.sunsetAzimuth = azimuth(false);
    const auto pair = [&](double altitude, RowEvent& rising, RowEvent& setting) {
        const Crossings c = day.crossings(altitude);
        rising = rowEvent(c.rising, true, noon);
        setting = rowEvent(c.setting, false, noon);
    };
    pair(kGoldenLowAltitude, x.goldenMorningStart, x.goldenEveningEnd);
    pair(kGoldenHighAltitude, x.goldenMorningEnd, x.goldenEveningStart);
    pair(kCivilTwilightAltitude, x.blueMorningStart, x.blueEveningEnd);
    // The blue hour ends where the golden hour begins, at the altitude the two share, so those
    // events are reused rather than searched again.
    x.blueMorningEnd = x.goldenMorningStart;
    x.blueEveningStart = x.goldenEveningEnd;
    if (place.angle) {
        pair(*place.angle, x.angleRising, x.angleSetting);
        noteAngle(row.note, x.angleRising, *place.angle);
    }
    return x;
}

// Keeps every crossing in rises and sets, but notes only the second of each. A missing rise or set
// is noted only when the moon's state is Time.
MoonRow moonRow(const SkyPlace& sky, CivilDate date, std::string& note) {
    MoonRow moon;
    const std::unique_ptr<MoonDay> day = moonSky().moonDay(sky, date);
    const MoonCrossings crossings = day->allCrossings(kMoonriseAltitude);
    const auto minutes = [](const std::vector<double>& exact) {
        std::vector<int> rounded;
        // A crossing in the day's last half minute stays in the day.
        for (double m : exact) rounded.push_back(std::min(static_cast<int>(std::lround(m)), 1439));
        return rounded;
    };
    moon.rises = minutes(crossings.rising);
    moon.sets = minutes(crossings.setting);
    moon.state = crossings.state;
    if (moon.state == EventKind::Time) {
        if (moon.rises.empty()) addNote(note, "no moonrise");
        if (moon.sets.empty()) addNote(note, "no moonset");
        if (moon.rises.size() > 1) addNote(note, "second moonrise " + clockText(moon.rises[1]));
        if (moon.sets.size() > 1) addNote(note, "second moonset " + clockText(moon.sets[1]));
    } else if (moon.state == EventKind::SunUpAllDay) {
        addNote(note, "moon up all day");
    } else if (moon.state == EventKind::SunDownAllDay) {
        addNote(note, "moon down all day");
    }
    // The moon's place at local noon as the search has it, not worked out again.
    const DayPhase phase =
        dayPhase(DayClock{julianDayAtMidnight(date), utcOffsetMinutes(sky)}, day->placeAt(720));
    // The fraction becomes whole percent, e.g. 0.436 gives 44.
    moon.illumination = static_cast<int>(std::lround(phase.illumination * 100));
    moon.phase = std::string(phase.name);
    moon.principal = phase.principal;
    moon.principalMinute = phase.principalMinute;
    if (phase.principal) addNote(note, moon.phase + " " + clockText(phase.principalMinute));
    return moon;
}

// The offset is the zone's standard offset plus 60 minutes under daylight saving, e.g. -300
// becomes -240. The previous day is built with its own saving state so that its crossings use that
// day's clock.
DayRow computeRow(const TablePlace& place, CivilDate date, bool standardTime, bool dstToday,
                  bool dstYesterday, int standardOffset, double zoneOffset) {
    DayRow row;
    row.date = date;
    row.daylightSaving = dstToday;
    row.utcOffsetMinutes = standardOffset + (dstToday ? 60 : 0);

    const SkyMethod& sky = place.sky ? *place.sky : almanacSky();
    const SkyPlace skyPlace{place.longitude, place.latitude, zoneOffset, dstToday};
    const std::unique_ptr<SkyDay> day = sky.day(skyPlace, date);
    const int noon = day->solarNoonMinute();
    auto fill = [&](RowEvent& dawn, RowEvent& dusk, double altitude) {
        const Crossings crossings = day->crossings(altitude);
        dawn = rowEvent(crossings.rising, true, noon);
        dusk = rowEvent(crossings.setting, false, noon);
    };
    const double sunriseAltitude = sunriseAltitudeOf(place);
    fill(row.sunrise, row.sunset, sunriseAltitude);
    fill(row.civilDawn, row.civilDusk, kCivilTwilightAltitude);
    fill(row.nauticalDawn, row.nauticalDusk, kNauticalTwilightAltitude);
    fill(row.astronomicalDawn, row.astronomicalDusk, kAstronomicalTwilightAltitude);

    if (place.extras) {
        // Only extras needs the day before, so it is computed only when extras are asked for.
        const std::unique_ptr<SkyDay> dayBefore = sky.day(
            SkyPlace{place.longitude, place.latitude, zoneOffset, dstYesterday}, previousDay(date));
        row.extras = extras(place, *day, *dayBefore, row, sunriseAltitude, noon, sky);
    }

    // A switch is noted only when the rule decides, since with On or Off the state never changes.
    if (!standardTime && place.dst == DstMode::Auto) {
        if (dstToday && !dstYesterday) addNote(row.note, "daylight saving starts");
        if (!dstToday && dstYesterday) addNote(row.note, "daylight saving ends");
    }
    notePolarState(row.note, row.sunrise);
    notePolarState(row.note, row.sunset);
    // The moon comes last, so its notes follow the saving and polar notes in the joined text.
    if (place.moon) row.moon = moonRow(skyPlace, date, row.note);
    return row;
}

}  // namespace

double sunriseAltitudeOf(const TablePlace& place) {
    return kSunriseAltitude - horizonDip(place.elevation);
}

std::unique_ptr<SkyDay> skyDayOf(const TablePlace& place, const DayRow& row) {
    const SkyMethod& sky = place.sky ? *place.sky : almanacSky();
    return sky.day(SkyPlace{place.longitude, place.latitude, zoneOffsetOf(place.zoneEntry),
                            row.daylightSaving},
                   row.date);
}

// The raw difference is wrapped into 0..1439. Example: a sunrise at 1200 and a sunset at 60 give
// -1140, and -1140 - 1440 * floor(-1140 / 1440) = 300. A NaN crossing passes through as NaN.
double exactDayLength(const SkyDay& day, double sunriseAltitude) {
    const double length =
        day.crossingMinute(sunriseAltitude, false) - day.crossingMinute(sunriseAltitude, true);
    return length - kMinutesPerDay * std::floor(length / kMinutesPerDay);
}

DayRow dayRow(const TablePlace& place, CivilDate date, bool standardTime) {
    // Clamps dates that lie outside their month before any rule or sky lookup uses them.
    date = clampedDate(date);
    const double zoneOffset = zoneOffsetOf(place.zoneEntry);
    return computeRow(place, date, standardTime, dstInForce(place, date, standardTime),
                      dstInForce(place, previousDay(date), standardTime),
                      zoneOffsetMinutes(zoneOffset), zoneOffset);
}

// Clamps both ends first; when last comes before first the result is empty.
std::vector<DayRow> dayTable(const TablePlace& place, CivilDate first, CivilDate last,
                             bool standardTime) {
    first = clampedDate(first);
    last = clampedDate(last);
    std::vector<DayRow> rows;
    if (last < first) return rows;
    // The row count is known from the day of year only within one year; across years the vector
    // grows as needed.
    if (last.year == first.year)
        rows.reserve(static_cast<std::size_t>(dayOfYear(last) - dayOfYear(first) + 1));

    const double zoneOffset = zoneOffsetOf(place.zoneEntry);
    const int standardOffset = zoneOffsetMinutes(zoneOffset);
    // Each day's saving state is carried forward to the next day as its yesterday state, so the
    // rule is asked once per day after the first.
    bool dstYesterday = dstInForce(place, previousDay(first), standardTime);
    for (CivilDate date = first;; date = nextDay(date)) {
        const bool dstToday = dstInForce(place, date, standardTime);
        rows.push_back(computeRow(place, date, standardTime, dstToday, dstYesterday, standardOffset,
                                  zoneOffset));
        dstYesterday = dstToday;
        // The check comes after the push, so the last day is always included. The loop ends
        // because last is not before first.
        if (date == last) break;
    }
    return rows;
}

std::optional<int> dayLengthMinutes(const DayRow& row) {
    const EventKind rise = row.sunrise.kind;
    const EventKind set = row.sunset.kind;
    if (rise == EventKind::Time && set == EventKind::Time) {
        // In C++ the % operator keeps the sign of its left operand, so a sunset after midnight
        // gives a negative remainder, which is then raised into 0..1439. Example: a sunrise at
        // 1200 and a sunset at 60 give -1140, and adding 1440 gives 300.
        const int length = (row.sunset.minuteOfDay - row.sunrise.minuteOfDay) % kMinutesPerDay;
        return length < 0 ? length + kMinutesPerDay : length;
    }
    if (rise == EventKind::SunUpAllDay && set == EventKind::SunUpAllDay) return kMinutesPerDay;
    if (rise == EventKind::SunDownAllDay && set == EventKind::SunDownAllDay) return 0;
    return std::nullopt;
}

}  // namespace crepusk
