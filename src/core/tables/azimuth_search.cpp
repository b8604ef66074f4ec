// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/azimuth_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "moon/lunar_position.h"
#include "moon/moon_phase.h"
#include "moon/moon_sky.h"
#include "sky/sky.h"
#include "sky/sky_frame.h"
#include "solar/solar_position.h"
#include "tables/moment.h"

namespace crepusk {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kSampleStep = 2.0 / 24;  // days between samples of the altitude
constexpr double kSettled = 1e-6;         // days: under a tenth of a second
constexpr double kAzimuthSlack = 0.01;    // degrees the interpolation may be off
// A crossing is first pinned to this many days (1.4 minutes); only one whose
// azimuth then lies near the target is pinned further. In that time a body
// near an altitude h turns in azimuth by at most 0.25 degree a minute over
// cos h, so half a degree over cos h of slack keeps every match.
constexpr double kCoarse = 1e-3;

// The body's apparent place over the search, from the theory at nodes (every
// half day for the moon, every day for the sun, whose place bends far less)
// and a cubic through the four nodes around a moment (Lagrange's formula,
// Meeus ch. 3, eq. 3.12 for n = 4): right ascension (unwrapped), declination
// with its sine and cosine, distance and the equation of the equinoxes.
class Course {
public:
    Course(Body body, GeoPoint point, double firstDay, double lastDay)
        : m_body(body),
          m_step(body == Body::Sun ? 1.0 : 0.5),
          m_sinPhi(std::sin(point.latitudeDeg * kDegree)),
          m_cosPhi(std::cos(point.latitudeDeg * kDegree)),
          m_longitudeDeg(point.longitudeEastDeg),
          m_observer(point.latitudeDeg, point.longitudeEastDeg) {
        m_firstNode = std::floor(firstDay / m_step) - 1;
        const auto count = static_cast<std::size_t>(std::ceil(lastDay / m_step) + 2 - m_firstNode);
        m_nodes.reserve(count + 1);
        for (std::size_t i = 0; i <= count; ++i) {
            const double jd = (m_firstNode + static_cast<double>(i)) * m_step;
            Node node;
            if (body == Body::Sun) {
                const SunPlace sun = sunPlaceAt(jd);
                node = {
                    sun.rightAscension, sun.declination, 1,
                    std::remainder(sun.siderealTime / kDegree - meanSiderealDegrees(jd), 360.0)};
            } else {
                const MoonPlace moon = moonPlaceAt(jd);
                node = {
                    moon.rightAscension, moon.declination, moon.distance,
                    std::remainder(apparentSiderealDegrees(jd) - meanSiderealDegrees(jd), 360.0)};
            }
            node.sinDec = std::sin(node.dec);
            node.cosDec = std::cos(node.dec);
            if (!m_nodes.empty()) {
                node.ra = m_nodes.back().ra +
                          std::remainder(node.ra - m_nodes.back().ra, 2 * std::numbers::pi);
            }
            m_nodes.push_back(node);
        }
    }

    // The sine of the altitude the search follows (the moon's upper limb
    // for its rising and setting with limb, else the centre's, geometric):
    // rising with the altitude, and a crossing of sin(h0) is one of h0.
    double sinAltitude(double julianDay, bool limb) const {
        const Node p = interpolated(julianDay);
        const double siderealDeg = meanSiderealDegrees(julianDay) + p.equinoxes;
        if (m_body == Body::Moon) {
            const double altitude =
                limb ? m_observer.upperLimbAltitude(p.ra, p.dec, p.distance, siderealDeg)
                     : m_observer.see(p.ra, p.dec, p.distance, siderealDeg).altitude;
            return std::sin(altitude * kDegree);
        }
        const double hour = (siderealDeg + m_longitudeDeg) * kDegree - p.ra;
        return m_sinPhi * p.sinDec + m_cosPhi * p.cosDec * std::cos(hour);
    }

    // The centre's azimuth, degrees, 0..360.
    double azimuth(double julianDay) const {
        const Node p = interpolated(julianDay);
        const double siderealDeg = meanSiderealDegrees(julianDay) + p.equinoxes;
        if (m_body == Body::Moon) {
            return m_observer.see(p.ra, p.dec, p.distance, siderealDeg).azimuth;
        }
        // The horizon's frame, Meeus ch. 13, eq. 13.5.
        const double hour = (siderealDeg + m_longitudeDeg) * kDegree - p.ra;
        const double sinH = std::sin(hour), cosH = std::cos(hour);
        return degreesInTurn(
            std::atan2(-p.cosDec * sinH, p.sinDec * m_cosPhi - p.cosDec * m_sinPhi * cosH) /
            kDegree);
    }

private:
    struct Node {
        double ra, dec, distance, equinoxes;
        double sinDec = 0, cosDec = 0;
    };

    Node interpolated(double julianDay) const {
        const double x = julianDay / m_step - m_firstNode;
        const auto i = static_cast<std::size_t>(
            std::clamp(std::floor(x), 1.0, static_cast<double>(m_nodes.size() - 3)));
        const double u = x - static_cast<double>(i);
        const std::array<double, 4> w = {-u * (u - 1) * (u - 2) / 6,
                                         (u + 1) * (u - 1) * (u - 2) / 2,
                                         -(u + 1) * u * (u - 2) / 2, (u + 1) * u * (u - 1) / 6};
        Node p{0, 0, 0, 0};
        for (std::size_t k = 0; k < 4; ++k) {
            const Node& n = m_nodes[i - 1 + k];
            p.ra += w[k] * n.ra;
            p.dec += w[k] * n.dec;
            p.distance += w[k] * n.distance;
            p.equinoxes += w[k] * n.equinoxes;
            p.sinDec += w[k] * n.sinDec;
            p.cosDec += w[k] * n.cosDec;
        }
        return p;
    }

    Body m_body;
    double m_step;
    double m_sinPhi, m_cosPhi, m_longitudeDeg;
    MoonObserver m_observer;
    double m_firstNode = 0;
    std::vector<Node> m_nodes;
};

// A crossing's bracket: a and b, whose values va and vb lie on either side
// of zero.
struct Bracket {
    double a, va, b, vb;
    double falsePosition() const { return (a * vb - b * va) / (vb - va); }
};

// Regula falsi (the Illinois variant) until the bracket is under settled
// days wide.
template <typename F>
Bracket narrow(const F& height, Bracket x, double settled) {
    int side = 0;
    for (int step = 0; step < 60 && x.b - x.a > settled; ++step) {
        const double c = x.falsePosition();
        const double vc = height(c);
        if (vc == 0) return {c, vc, c, vc};
        if ((vc < 0) == (x.va < 0)) {
            x.a = c, x.va = vc;
            if (side == -1) x.vb /= 2;
            side = -1;
        } else {
            x.b = c, x.vb = vc;
            if (side == 1) x.va /= 2;
            side = 1;
        }
    }
    return x;
}

struct Crossing {
    double julianDay;
    bool rising;
};

// Every crossing of zero by height between start and end, in time order,
// of the directions want asks for and whose rough moment (within kCoarse)
// worth accepts.
template <typename F, typename W>
std::vector<Crossing> crossingsOf(const F& height, double start, double end, CrossingChoice want,
                                  const W& worth) {
    const auto samples = static_cast<std::size_t>(std::ceil((end - start) / kSampleStep)) + 1;
    std::vector<double> t(samples), v(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        t[i] = std::min(start + static_cast<double>(i) * kSampleStep, end);
        v[i] = height(t[i]);
    }
    const auto wanted = [&](bool rising) {
        return want == CrossingChoice::Any || rising == (want == CrossingChoice::Rise);
    };
    std::vector<Crossing> found;
    const auto add = [&](double a, double va, double b, double vb) {
        const bool rising = va < 0;
        if (!wanted(rising)) return;
        const Bracket rough = narrow(height, {a, va, b, vb}, kCoarse);
        if (!worth(rough.falsePosition())) return;
        const double at =
            rough.a == rough.b ? rough.a : narrow(height, rough, kSettled).falsePosition();
        if (at >= start && at < end) found.push_back({at, rising});
    };
    for (std::size_t i = 0; i + 1 < samples; ++i) {
        const double a = t[i], b = t[i + 1];
        if (!(b > a)) continue;
        if ((v[i] < 0) != (v[i + 1] < 0)) {
            add(a, v[i], b, v[i + 1]);
            continue;
        }
        // Both ends on one side: a parabola through this pair and a
        // neighbour tells whether the curve dips across in between.
        if (samples < 3) continue;
        const std::size_t j = i + 2 < samples ? i : i - 1;
        const double y0 = v[j], y1 = v[j + 1], y2 = v[j + 2];
        const double curvature = (y0 + y2) / 2 - y1;
        if (curvature == 0) continue;
        const double slope = (y2 - y0) / 2;
        const double vertex = -slope / (2 * curvature);  // in steps from sample j + 1
        const double mid = t[j + 1] + vertex * kSampleStep;
        if (!(mid > a && mid < b)) continue;
        const double extreme = y1 - slope * slope / (4 * curvature);
        if ((extreme < 0) == (v[i] < 0)) continue;
        const double vm = height(mid);
        if ((vm < 0) == (v[i] < 0)) continue;
        add(a, v[i], mid, vm);
        add(mid, vm, b, v[i + 1]);
    }
    return found;
}

}  // namespace

bool azimuthWithin(double azimuthDeg, double targetDeg, double toleranceDeg) {
    return std::fabs(std::remainder(azimuthDeg - targetDeg, 360.0)) <= toleranceDeg;
}

std::vector<AzimuthMatch> findAzimuthDates(const TablePlace& place, const AzimuthQuery& query) {
    const GeoPoint point = geoPointOf(place);
    const CivilDate first = clampedDate(query.first), last = clampedDate(query.last);
    const std::int64_t days = daysSinceEpoch(last) - daysSinceEpoch(first) + 1;
    if (!std::isfinite(point.latitudeDeg) || !std::isfinite(point.longitudeEastDeg) ||
        !std::isfinite(query.azimuthDeg) || !(query.toleranceDeg > 0) ||
        !(query.toleranceDeg <= 45) || days < 1 || days > kMaxSearchDays ||
        (query.altitudeDeg && !(std::fabs(*query.altitudeDeg) <= 90))) {
        return {};
    }
    const std::int64_t startUtc = dayTimeline(place, first, query.standardTime).startUtc;
    const std::int64_t endUtc = dayTimeline(place, last, query.standardTime).endUtc;
    const double start = julianDayOfUtcSeconds(startUtc);
    const double end = julianDayOfUtcSeconds(endUtc);
    const Course course(query.body, point, start, end);
    const bool limb = query.body == Body::Moon && !query.altitudeDeg;
    const double target = query.altitudeDeg          ? *query.altitudeDeg
                          : query.body == Body::Moon ? kMoonriseAltitude
                                                     : kSunriseAltitude;
    const double sinTarget = std::sin(target * kDegree);
    const auto height = [&](double jd) { return course.sinAltitude(jd, limb) - sinTarget; };

    const double roughSlack = 0.5 / std::max(std::cos(target * kDegree), 0.005);
    const auto worth = [&](double jd) {
        return azimuthWithin(course.azimuth(jd), query.azimuthDeg, query.toleranceDeg + roughSlack);
    };
    std::vector<AzimuthMatch> matches;
    for (const Crossing& crossing : crossingsOf(height, start, end, query.event, worth)) {
        if (!azimuthWithin(course.azimuth(crossing.julianDay), query.azimuthDeg,
                           query.toleranceDeg + kAzimuthSlack)) {
            continue;
        }
        AzimuthMatch match;
        match.position = bodyPositionAt(query.body, crossing.julianDay, point);
        if (!azimuthWithin(match.position.azimuth, query.azimuthDeg, query.toleranceDeg)) continue;
        if (query.body == Body::Moon) {
            match.illumination = illuminatedFraction(crossing.julianDay);
            if (query.minIllumination && *match.illumination < *query.minIllumination) continue;
        }
        match.utcSeconds = std::llround((crossing.julianDay - 2440587.5) * 86400.0);
        const ClockAt clock = clockAt(place, match.utcSeconds, query.standardTime);
        match.date = clock.date;
        match.utcOffsetMinutes = clock.offsetMinutes;
        const std::int64_t intoDay = match.utcSeconds + std::int64_t{clock.offsetMinutes} * 60 -
                                     daysSinceEpoch(clock.date) * kSecondsPerDay;
        match.minuteOfDay =
            static_cast<int>(std::clamp<std::int64_t>((intoDay + 30) / 60, 0, 1439));
        match.event = crossing.rising ? TrackMark::Rise : TrackMark::Set;
        if (query.body == Body::Moon) {
            const int noonOffset = dayTimeline(place, clock.date, query.standardTime).offsetAfter;
            match.phase = dayPhase(DayClock{julianDayAtMidnight(clock.date), noonOffset}).name;
        }
        matches.push_back(match);
    }
    return matches;
}

}  // namespace crepusk
