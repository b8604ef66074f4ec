// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/day_track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "civil/zone_table.h"
#include "moon/moon_sky.h"
#include "sky/refraction.h"
#include "sky/sky_frame.h"
#include "solar/precise_sky.h"
#include "solar/solar_position.h"

namespace crepusk {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kSwitchClockMinute = 120;  // 2:00 on the clock in force before

// The place without what a row computes beyond its clock.
TablePlace clockOnly(const TablePlace& place) {
    TablePlace plain = place;
    plain.extras = false;
    plain.moon = false;
    return plain;
}

// The sun over one day: its apparent place (solar/solar_position.h) in full
// at the day's start, middle and end, right ascension and declination taken
// between them by quadratic interpolation (Meeus ch. 3, eq. 3.3), the
// sidereal time advancing at its mean rate (ch. 12). The sun's place changes
// so smoothly that the interpolation stays within 0.00001 degree of the
// theory, and a position then costs the few functions of the horizon's
// frame (ch. 13, eqs. 13.5 and 13.6).
class SunCourse {
public:
    SunCourse(double firstDay, double lastDay, GeoPoint point)
        : m_middle((firstDay + lastDay) / 2),
          m_half(std::max((lastDay - firstDay) / 2, 1e-3)),
          m_sinPhi(std::sin(point.latitudeDeg * kDegree)),
          m_cosPhi(std::cos(point.latitudeDeg * kDegree)),
          m_longitude(point.longitudeEastDeg * kDegree) {
        const SunPlace before = sunPlaceAt(m_middle - m_half);
        const SunPlace now = sunPlaceAt(m_middle);
        const SunPlace after = sunPlaceAt(m_middle + m_half);
        const auto near = [&](double ra) {
            return now.rightAscension +
                   std::remainder(ra - now.rightAscension, 2 * std::numbers::pi);
        };
        const double raBefore = near(before.rightAscension);
        const double raAfter = near(after.rightAscension);
        m_ra = {now.rightAscension, (raAfter - raBefore) / 2,
                (raAfter + raBefore) / 2 - now.rightAscension};
        // The sine and cosine of the declination, interpolated in the same
        // way, spare two functions a position.
        m_sinDec = quadratic(std::sin(before.declination), std::sin(now.declination),
                             std::sin(after.declination));
        m_cosDec = quadratic(std::cos(before.declination), std::cos(now.declination),
                             std::cos(after.declination));
        m_sidereal = now.siderealTime;
    }

    // The geometric altitude and the azimuth, degrees; returns the sine of
    // the altitude.
    double at(double julianDay, double& altitude, double& azimuth) const {
        // The mean sidereal rate of ch. 12, 360.98564736629 degrees a day.
        constexpr double kSiderealRate = 360.98564736629 * kDegree;
        const double u = (julianDay - m_middle) / m_half;
        const double ra = m_ra[0] + u * (m_ra[1] + u * m_ra[2]);
        const double hour = m_sidereal + kSiderealRate * (julianDay - m_middle) + m_longitude - ra;
        const double sinDec = m_sinDec[0] + u * (m_sinDec[1] + u * m_sinDec[2]);
        const double cosDec = m_cosDec[0] + u * (m_cosDec[1] + u * m_cosDec[2]);
        const double sinH = std::sin(hour), cosH = std::cos(hour);
        const double sinAltitude = m_sinPhi * sinDec + m_cosPhi * cosDec * cosH;
        altitude = std::asin(std::clamp(sinAltitude, -1.0, 1.0)) / kDegree;
        azimuth = degreesInTurn(
            std::atan2(-cosDec * sinH, sinDec * m_cosPhi - cosDec * m_sinPhi * cosH) / kDegree);
        return sinAltitude;
    }

private:
    double m_middle, m_half;
    double m_sinPhi, m_cosPhi, m_longitude;
    static std::array<double, 3> quadratic(double before, double now, double after) {
        return {now, (after - before) / 2, (after + before) / 2 - now};
    }
    std::array<double, 3> m_ra{}, m_sinDec{}, m_cosDec{};
    double m_sidereal = 0;
};

struct Event {
    std::int64_t utcSeconds;
    TrackMark mark;
};

// The sun's rising and setting of the day, as the day table has them, and
// its transit.
std::vector<Event> sunEvents(const TablePlace& place, CivilDate date, bool standardTime) {
    const DayRow row = dayRow(clockOnly(place), date, standardTime);
    const std::int64_t midnight = daysSinceEpoch(date) * kSecondsPerDay;
    // The transit is the sun's on the meridian, as the precise method finds
    // it, whatever the method of the rising and setting (the almanac's noon
    // is the mean one).
    TablePlace precise = clockOnly(place);
    precise.sky = &preciseSky();
    const std::unique_ptr<SkyDay> sky = skyDayOf(precise, row);
    std::vector<Event> events;
    if (row.sunrise.kind == EventKind::Time) {
        events.push_back({eventUtcSeconds(row, row.sunrise), TrackMark::Rise});
    }
    events.push_back({midnight + std::int64_t{sky->solarNoonMinute() - row.utcOffsetMinutes} * 60,
                      TrackMark::Transit});
    if (row.sunset.kind == EventKind::Time) {
        events.push_back({eventUtcSeconds(row, row.sunset), TrackMark::Set});
    }
    return events;
}

// The moon's risings and settings of the upper limb through the horizon and
// its upper transit (moon/moon_sky.h), each to the minute.
std::vector<Event> moonEvents(const TablePlace& place, CivilDate date, bool standardTime) {
    const DayRow row = dayRow(clockOnly(place), date, standardTime);
    const std::int64_t midnight = daysSinceEpoch(date) * kSecondsPerDay;
    const std::unique_ptr<MoonDay> moon =
        moonSky().moonDay(SkyPlace{place.longitude, place.latitude, zoneOffsetOf(place.zoneEntry),
                                   row.daylightSaving},
                          date);
    const auto at = [&](double clockMinute) {
        return midnight + (std::llround(clockMinute) - row.utcOffsetMinutes) * 60;
    };
    std::vector<Event> events;
    const MoonCrossings crossings = moon->allCrossings(kMoonriseAltitude);
    for (const double minute : crossings.rising) events.push_back({at(minute), TrackMark::Rise});
    for (const double minute : crossings.setting) events.push_back({at(minute), TrackMark::Set});
    const double transit = moon->solarNoonExact();
    if (std::isfinite(transit)) events.push_back({at(transit), TrackMark::Transit});
    return events;
}

}  // namespace

DayTimeline dayTimeline(const TablePlace& place, CivilDate date, bool standardTime) {
    const TablePlace plain = clockOnly(place);
    date = clampedDate(date);
    DayTimeline timeline;
    timeline.date = date;
    timeline.offsetBefore = dayRow(plain, previousDay(date), standardTime).utcOffsetMinutes;
    timeline.offsetAfter = dayRow(plain, date, standardTime).utcOffsetMinutes;
    const std::int64_t midnight = daysSinceEpoch(date) * kSecondsPerDay;
    timeline.startUtc = midnight - std::int64_t{timeline.offsetBefore} * 60;
    timeline.endUtc = midnight + kSecondsPerDay - std::int64_t{timeline.offsetAfter} * 60;
    timeline.switchUtc =
        timeline.offsetBefore == timeline.offsetAfter
            ? timeline.endUtc
            : midnight + std::int64_t{kSwitchClockMinute - timeline.offsetBefore} * 60;
    return timeline;
}

std::int64_t momentOfReading(const TablePlace& place, const ClockReading& reading,
                             bool standardTime) {
    const std::int64_t local = daysSinceEpoch(reading.date) * kSecondsPerDay + reading.secondOfDay;
    if (reading.utcOffsetMinutes) return local - std::int64_t{*reading.utcOffsetMinutes} * 60;
    const DayTimeline timeline = dayTimeline(place, reading.date, standardTime);
    const std::int64_t onOldClock = local - std::int64_t{timeline.offsetBefore} * 60;
    if (onOldClock < timeline.switchUtc) return onOldClock;
    const std::int64_t onNewClock = local - std::int64_t{timeline.offsetAfter} * 60;
    return onNewClock >= timeline.switchUtc ? onNewClock : onOldClock;
}

ClockAt clockAt(const TablePlace& place, std::int64_t utcSeconds, bool standardTime) {
    const std::int64_t day = epochDayOf(utcSeconds);
    for (std::int64_t d = day - 1; d <= day + 1; ++d) {
        const DayTimeline timeline = dayTimeline(place, dateOfDaysSinceEpoch(d), standardTime);
        if (utcSeconds >= timeline.startUtc && utcSeconds < timeline.endUtc) {
            return {timeline.date, timeline.offsetAt(utcSeconds)};
        }
    }
    // Offsets beyond a day either way: the UTC day's own clock.
    const DayTimeline timeline = dayTimeline(place, dateOfDaysSinceEpoch(day), standardTime);
    return {timeline.date, timeline.offsetAfter};
}

std::string_view trackMarkName(TrackMark mark) {
    switch (mark) {
        case TrackMark::Rise:
            return "rise";
        case TrackMark::Transit:
            return "transit";
        case TrackMark::Set:
            return "set";
        case TrackMark::None:
            break;
    }
    return "";
}

std::vector<TrackRow> dayTrack(const TablePlace& place, CivilDate date,
                               const TrackOptions& options) {
    const DayTimeline timeline = dayTimeline(place, date, options.standardTime);
    const std::int64_t step = std::clamp(options.stepMinutes, 1, 60) * std::int64_t{60};
    std::vector<TrackRow> rows;
    rows.reserve(static_cast<std::size_t>((timeline.endUtc - timeline.startUtc) / step + 8));
    for (std::int64_t t = timeline.startUtc; t < timeline.endUtc; t += step) {
        rows.push_back({t, timeline.offsetAt(t), {}, std::nullopt, TrackMark::None});
    }
    const std::vector<Event> events = options.body == Body::Sun
                                          ? sunEvents(place, timeline.date, options.standardTime)
                                          : moonEvents(place, timeline.date, options.standardTime);
    for (const Event& event : events) {
        if (event.utcSeconds < timeline.startUtc || event.utcSeconds >= timeline.endUtc) continue;
        // After the steps of its moment.
        const auto at = std::upper_bound(
            rows.begin(), rows.end(), event.utcSeconds,
            [](std::int64_t t, const TrackRow& row) { return t < row.utcSeconds; });
        rows.insert(
            at,
            {event.utcSeconds, timeline.offsetAt(event.utcSeconds), {}, std::nullopt, event.mark});
    }

    const GeoPoint point = geoPointOf(place);
    if (options.body == Body::Sun && std::isfinite(point.latitudeDeg) &&
        std::isfinite(point.longitudeEastDeg)) {
        const SunCourse course(julianDayOfUtcSeconds(timeline.startUtc),
                               julianDayOfUtcSeconds(timeline.endUtc), point);
        const bool casts = shadowLength(options.objectHeight, 45).has_value();
        for (TrackRow& row : rows) {
            const double sinAltitude =
                course.at(julianDayOfUtcSeconds(row.utcSeconds), row.position.geometricAltitude,
                          row.position.azimuth);
            const double refraction = standardRefraction(row.position.geometricAltitude);
            row.position.altitude = row.position.geometricAltitude + refraction;
            if (!casts || !(row.position.altitude > 0)) continue;
            // height / tan(altitude + refraction) by the tangent of a sum, the
            // refraction's tangent (under a hundredth of a radian) as the angle
            // and a third of its cube: no function called.
            const double r = refraction * kDegree;
            const double tanRefraction = r + r * r * r / 3;
            const double tanAltitude =
                sinAltitude / std::sqrt(std::max(1e-300, 1 - sinAltitude * sinAltitude));
            row.shadow = options.objectHeight * (1 - tanAltitude * tanRefraction) /
                         (tanAltitude + tanRefraction);
        }
        return rows;
    }
    for (TrackRow& row : rows) {
        row.position = bodyPositionAt(options.body, julianDayOfUtcSeconds(row.utcSeconds), point);
        if (options.body == Body::Sun) {
            row.shadow = shadowLength(options.objectHeight, row.position.altitude);
        }
    }
    return rows;
}

TrackRow positionRow(const TablePlace& place, std::int64_t utcSeconds,
                     const TrackOptions& options) {
    TrackRow row;
    row.utcSeconds = utcSeconds;
    row.utcOffsetMinutes = clockAt(place, utcSeconds, options.standardTime).offsetMinutes;
    row.position =
        bodyPositionAt(options.body, julianDayOfUtcSeconds(utcSeconds), geoPointOf(place));
    if (options.body == Body::Sun) {
        row.shadow = shadowLength(options.objectHeight, row.position.altitude);
    }
    return row;
}

}  // namespace crepusk
