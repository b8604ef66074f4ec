// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/precise_sky.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "civil/zone_table.h"
#include "solar/engine.h"
#include "solar/solar_position.h"

namespace crepusk {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kMinutesPerDay = 24 * 60;
// Clock minutes per degree of hour angle: the hour angle turns once in a
// sidereal day's worth of the sun's own motion, 360.9856 degrees a day
// against the stars less the sun's 0.9856.
constexpr double kMinutesPerHourDegree = kMinutesPerDay / 360.0;
constexpr int kMaxSteps = 40;
constexpr double kSettled = 1e-3;  // minutes: 0.06 s
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An angle in degrees brought within half a turn of 0 (std::remainder's
// result, for the finite angles of the search, at a fraction of its cost).
double halfTurn(double degrees) {
    return degrees - 360 * std::round(degrees / 360);
}

// The sun's path over the sky on one day: its apparent place worked out in
// full at three moments half a day apart around the day's middle, and taken
// between them by quadratic interpolation of right ascension and
// declination (the sidereal time advancing at its own rate). The places
// change so smoothly that the interpolation stays within 0.00001 degree of
// the full theory from one end to the other, while the search for a
// crossing needs no theory at each of its steps.
struct SunPath {
    SunPath() = default;
    SunPath(const DayClock& clock, double middleMinute) : middle(middleMinute) {
        const SunPlace before = sunPlaceAt(clock.julianDay(middle - kHalfDay));
        const SunPlace now = sunPlaceAt(clock.julianDay(middle));
        const SunPlace after = sunPlaceAt(clock.julianDay(middle + kHalfDay));
        const auto near = [&](double ra) {
            return now.rightAscension + std::remainder(ra - now.rightAscension, kTurn);
        };
        const double raBefore = near(before.rightAscension);
        const double raAfter = near(after.rightAscension);
        m_ra = {now.rightAscension, (raAfter - raBefore) / 2,
                (raAfter + raBefore) / 2 - now.rightAscension};
        m_dec = {now.declination, (after.declination - before.declination) / 2,
                 (after.declination + before.declination) / 2 - now.declination};
        m_sidereal = now.siderealTime;
    }

    SunPlace at(double minute) const {
        const double u = (minute - middle) / kHalfDay;
        SunPlace place;
        place.rightAscension = m_ra[0] + u * (m_ra[1] + u * m_ra[2]);
        place.declination = m_dec[0] + u * (m_dec[1] + u * m_dec[2]);
        place.siderealTime = m_sidereal + u * kSiderealPerHalfDay;
        return place;
    }

    double middle = 0;

private:
    static constexpr double kHalfDay = kMinutesPerDay / 2;
    static constexpr double kTurn = 2 * std::numbers::pi;
    // The sidereal time's advance in half a day, in radians.
    static constexpr double kSiderealPerHalfDay = 360.98564736629 / 2 * kDegree;
    std::array<double, 3> m_ra{}, m_dec{};
    double m_sidereal = 0;
};

class PreciseDay final : public SkyDay {
public:
    PreciseDay(const SkyPlace& place, CivilDate date)
        : m_latitude(DegMinToDecimal(readLeadingNumberGeneral(place.latitude))),
          m_longitudeEast(-DegMinToDecimal(readLeadingNumberGeneral(place.longitude))),
          m_clock{julianDayAtMidnight(clampedDate(date)), utcOffsetMinutes(place)} {
        m_defined = std::isfinite(m_latitude) && std::isfinite(m_longitudeEast);
        if (!m_defined) return;
        // Within half a turn of Greenwich, as the almanac reads a longitude.
        m_longitudeEast = std::remainder(m_longitudeEast, 360.0);
        m_sinPhi = std::sin(m_latitude * kDegree);
        // 90 degrees reads a hair past the pole (the packed minutes' tolerance),
        // where the mirror image's cosine keeps the polar day a day.
        m_cosPhi = std::fabs(std::cos(m_latitude * kDegree));
        m_path = SunPath(m_clock, 720 - 4 * m_longitudeEast + m_clock.utcOffsetMinutes);
        double minute = m_path.middle;
        for (int step = 0; step < kMaxSteps; ++step) {
            const double move = -hourAngle(sunAt(minute)) * kMinutesPerHourDegree;
            minute += move;
            if (std::fabs(move) < kSettled) break;
        }
        m_transit = minute;
    }

    Crossings crossings(double altitudeDegrees) const override {
        return {event(altitudeDegrees, true), event(altitudeDegrees, false)};
    }

    int solarNoonMinute() const override {
        return m_defined ? static_cast<int>(std::lround(m_transit)) : 0;
    }

    double solarNoonExact() const override { return m_defined ? m_transit : 0; }

    double crossingMinute(double altitudeDegrees, bool rising) const override {
        double minute = kNaN;
        return state(altitudeDegrees, rising, minute) == EventKind::Time ? minute : kNaN;
    }

    SunPosition position(double clockMinute) const override {
        return sunPositionAt(m_clock.julianDay(clockMinute), m_latitude, m_longitudeEast);
    }

private:
    SunPlace sunAt(double minute) const { return m_path.at(minute); }

    // The sun's local hour angle, in degrees west of the meridian.
    double hourAngle(const SunPlace& sun) const {
        return halfTurn((sun.siderealTime - sun.rightAscension) / kDegree + m_longitudeEast);
    }

    // The cosine of the hour angle at which the sun's centre stands at
    // altitude, with the sun's declination.
    double hourAngleCosine(double altitudeDegrees, const SunPlace& sun) const {
        return (std::sin(altitudeDegrees * kDegree) - m_sinPhi * std::sin(sun.declination)) /
               (m_cosPhi * std::cos(sun.declination));
    }

    EventKind state(double altitudeDegrees, bool rising, double& minute) const {
        if (!m_defined || !std::isfinite(altitudeDegrees)) return EventKind::Undefined;
        const double sign = rising ? -1 : 1;
        minute = m_transit;
        SunPlace sun = sunAt(minute);
        const double atTransit = hourAngleCosine(altitudeDegrees, sun);
        if (!(atTransit <= 1)) {
            return atTransit > 1 ? EventKind::SunDownAllDay : EventKind::Undefined;
        }
        if (atTransit < -1) return EventKind::SunUpAllDay;
        // The first estimate: the hour angle at transit's declination.
        minute += sign * std::acos(atTransit) / kDegree * kMinutesPerHourDegree;
        for (int step = 0; step < kMaxSteps; ++step) {
            sun = sunAt(minute);
            const double c = std::clamp(hourAngleCosine(altitudeDegrees, sun), -1.0, 1.0);
            const double wanted = sign * std::acos(c) / kDegree;
            const double move = halfTurn(wanted - hourAngle(sun)) * kMinutesPerHourDegree;
            minute += move;
            if (std::fabs(move) < kSettled) break;
        }
        return EventKind::Time;
    }

    SunEvent event(double altitudeDegrees, bool rising) const {
        double minute = kNaN;
        const EventKind kind = state(altitudeDegrees, rising, minute);
        if (kind != EventKind::Time) return {kind, 0};
        return {EventKind::Time, minuteOfDayOf(std::lround(minute))};
    }

    double m_latitude;
    double m_longitudeEast;
    DayClock m_clock;
    SunPath m_path;
    bool m_defined = false;
    double m_sinPhi = 0;
    double m_cosPhi = 1;
    double m_transit = 0;
};

class PreciseSky final : public SkyMethod {
public:
    std::string_view name() const override { return "precise"; }
    std::unique_ptr<SkyDay> day(const SkyPlace& place, CivilDate date) const override {
        return std::make_unique<PreciseDay>(place, date);
    }
};

}  // namespace

const SkyMethod& preciseSky() {
    static const PreciseSky method;
    return method;
}

}  // namespace crepusk
