// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/almanac_sky.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "civil/zone_table.h"
#include "solar/engine.h"
#include "solar/solar_position.h"

namespace crepusk {

namespace {

// The method's own constant for a degree, as the engine reads longitudes.
constexpr double kRadiansPerDegree = 0.0174533;

// The cosine of the zenith of an altitude: the method's rounded constants for
// the four altitudes it was made for, else the cosine itself.
double cosZenithOf(double altitudeDegrees) {
    if (altitudeDegrees == kSunriseAltitude) return kOfficialZenithCos;
    if (altitudeDegrees == kCivilTwilightAltitude) return kCivilZenithCos;
    if (altitudeDegrees == kNauticalTwilightAltitude) return kNauticalZenithCos;
    if (altitudeDegrees == kAstronomicalTwilightAltitude) return kAstronomicalZenithCos;
    return std::sin(altitudeDegrees * std::numbers::pi / 180);
}

class AlmanacDay final : public SkyDay {
public:
    AlmanacDay(const SkyPlace& place, CivilDate date)
        : m_prep(prepareEngine(place.longitude, place.latitude, place.zoneOffset,
                               place.daylightSaving ? std::int16_t{-1} : std::int16_t{0}, date)) {
        // Within half a turn of Greenwich; a longitude that is not a number counts as 0.
        m_longitudeEast = -std::remainder(m_prep.lambda / kRadiansPerDegree, 360.0);
        const double longitudeWest = std::isfinite(m_longitudeEast) ? -m_longitudeEast : 0;
        m_clock = {julianDayAtMidnight(clampedDate(date)), utcOffsetMinutes(place)};
        m_solarNoon =
            static_cast<int>(std::lround(720 + 4 * longitudeWest)) + m_clock.utcOffsetMinutes;
        m_latitude = m_prep.phi / kRadiansPerDegree;
    }

    Crossings crossings(double altitudeDegrees) const override {
        const std::array<SunEvent, 2> events = sunEvents(m_prep, cosZenithOf(altitudeDegrees));
        return {events[0], events[1]};
    }

    int solarNoonMinute() const override { return m_solarNoon; }
    double solarNoonExact() const override { return m_solarNoon; }

    // The almanac gives whole minutes only.
    double crossingMinute(double altitudeDegrees, bool rising) const override {
        const Crossings c = crossings(altitudeDegrees);
        const SunEvent& event = rising ? c.rising : c.setting;
        return event.kind == EventKind::Time ? event.minuteOfDay
                                             : std::numeric_limits<double>::quiet_NaN();
    }

    // The sun's place is the same whatever method times its events.
    SunPosition position(double clockMinute) const override {
        return sunPositionAt(m_clock.julianDay(clockMinute), m_latitude, m_longitudeEast);
    }

private:
    EnginePreparation m_prep;
    int m_solarNoon = 0;
    DayClock m_clock;
    double m_latitude = 0;
    double m_longitudeEast = 0;
};

class AlmanacSky final : public SkyMethod {
public:
    std::string_view name() const override { return "almanac"; }
    std::unique_ptr<SkyDay> day(const SkyPlace& place, CivilDate date) const override {
        return std::make_unique<AlmanacDay>(place, date);
    }
};

}  // namespace

const SkyMethod& almanacSky() {
    static const AlmanacSky method;
    return method;
}

}  // namespace crepusk
