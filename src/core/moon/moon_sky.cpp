// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/moon_sky.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "civil/packed_number.h"
#include "moon/lunar_position.h"
#include "sky/sky_frame.h"

namespace crepusk {

namespace {

// Minutes in a clock day; the sample grid and the crossing filter both run over 0..1440.
constexpr double kMinutesPerDay = 24 * 60;
// Node n is the moment n · 0.5 in Julian days (Universal Time), so every day asks for the same
// grid points.
constexpr double kNodeStep = 0.5;  // days between the theory's nodes
// The capacity of the per-node arrays. A 26-hour span at half-day spacing needs at most five
// nodes.
constexpr int kMaxNodes = 8;
// Samples at 0, 120, ..., 1440 minutes, which is thirteen of them.
constexpr double kSampleStep = 120;  // minutes between samples of the altitude
// refine stops once its bracket is narrower than 0.01 minute, which is 0.6 seconds.
constexpr double kSettled = 0.01;    // minutes
// Marks "no crossing" in crossingMinute and "none yet" in transit.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The moon's place at the nodes of the Universal Time grid; consecutive days
// (and places computed day by day) share them.
const MoonPlace& placeAtNode(long node) {
    struct Slot {
        // Starts at the lowest long so that an empty slot misses on its first lookup.
        long node = std::numeric_limits<long>::min();
        MoonPlace place;
    };
    // Sixty-four thread-local slots, indexed by the node's low six bits, which is 0..63 for
    // negative nodes too. Consecutive nodes land in different slots, so a day's nodes never evict
    // each other. The returned reference is good only until another node maps to the same slot,
    // which is why the constructor copies values out at once.
    thread_local std::array<Slot, 64> cache;
    Slot& slot = cache[static_cast<std::size_t>(node & 63)];
    if (slot.node != node) {
        slot.place = moonPlaceAt(static_cast<double>(node) * kNodeStep);
        slot.node = node;
    }
    return slot.place;
}

class MoonDayImpl final : public MoonDay {
public:
    MoonDayImpl(const SkyPlace& place, CivilDate date)
        : m_clock{julianDayAtMidnight(clampedDate(date)), utcOffsetMinutes(place)},
          m_observer(latitudeOf(place), longitudeOf(place)) {
        // A non-finite latitude or longitude leaves the day undefined. Each query then returns its
        // empty, zero or NaN result.
        m_defined = std::isfinite(latitudeOf(place)) && std::isfinite(longitudeOf(place));
        if (!m_defined) return;
        // Nodes from an hour before the day to an hour after it.
        const double first = m_clock.julianDay(-60);
        const double last = m_clock.julianDay(kMinutesPerDay + 60);
        // floor and ceil widen the span outward to the enclosing grid nodes.
        const long firstNode = static_cast<long>(std::floor(first / kNodeStep));
        const long lastNode = static_cast<long>(std::ceil(last / kNodeStep));
        m_nodes = static_cast<int>(lastNode - firstNode + 1);
        m_firstNodeDay = static_cast<double>(firstNode) * kNodeStep;
        for (int i = 0; i < m_nodes; ++i) {
            const MoonPlace& p = placeAtNode(firstNode + i);
            double ra = p.rightAscension;
            if (i > 0) {
                // Unwrapped: the moon moves under a turn between nodes.
                ra = m_ra[i - 1] + std::remainder(ra - m_ra[i - 1], 2 * std::numbers::pi);
            }
            m_ra[i] = ra;
            m_dec[i] = p.declination;
            m_distance[i] = p.distance;
            // The same unwrapping for the ecliptic longitude, in degrees.
            m_longitude[i] =
                i > 0 ? m_longitude[i - 1] + std::remainder(p.longitude - m_longitude[i - 1], 360.0)
                      : p.longitude;
            m_latitude[i] = p.latitude;
        }
        // Barycentric weights of equally spaced nodes: (-1)^i C(n-1, i).
        double binomial = 1;
        for (int i = 0; i < m_nodes; ++i) {
            m_weight[i] = (i % 2 == 0 ? 1 : -1) * binomial;
            binomial = binomial * (m_nodes - 1 - i) / (i + 1);
        }
        const Nutation n = nutationAt(julianCenturies(m_clock.julianDay(720)));
        // The equation of the equinoxes is computed once, at local noon, and reused for every
        // minute of the day. interpolated() adds it to the mean sidereal time.
        m_equinoxes =
            n.longitude *
            std::cos((meanObliquityDegrees(julianCenturies(m_clock.julianDay(720))) + n.obliquity) *
                     std::numbers::pi / 180);
    }

    Crossings crossings(double altitudeDegrees) const override {
        // The first rising and first setting of the day. firstOf turns the lists into single
        // events.
        const MoonCrossings all = allCrossings(altitudeDegrees);
        return {firstOf(all, all.rising), firstOf(all, all.setting)};
    }

    int solarNoonMinute() const override {
        // Here the result is the moon's upper transit, rounded to a whole minute, and 0 when
        // undefined.
        return m_defined ? static_cast<int>(std::lround(transit())) : 0;
    }

    double solarNoonExact() const override { return m_defined ? transit() : 0; }

    double crossingMinute(double altitudeDegrees, bool rising) const override {
        const MoonCrossings all = allCrossings(altitudeDegrees);
        const std::vector<double>& list = rising ? all.rising : all.setting;
        // NaN when nothing crosses in the requested direction during the day.
        return list.empty() ? kNaN : list.front();
    }

    SunPosition position(double clockMinute) const override {
        if (!m_defined) return {};
        const MoonObserver::Seen seen = seenAt(clockMinute);
        // The centre's altitude (no refraction), azimuth and hour angle, in the order SunPosition
        // takes them.
        return {seen.altitude, seen.azimuth, seen.hourAngle};
    }

    MoonCrossings allCrossings(double altitudeDegrees) const override {
        MoonCrossings result;
        if (!m_defined || !std::isfinite(altitudeDegrees)) return result;
        // Positive while the upper limb is above the target altitude.
        const auto height = [&](double minute) { return upperLimbAt(minute) - altitudeDegrees; };
        constexpr int kSamples = static_cast<int>(kMinutesPerDay / kSampleStep) + 1;
        std::array<double, kSamples> value{};
        for (int i = 0; i < kSamples; ++i) value[i] = height(i * kSampleStep);
        const auto add = [&](double minute, bool rising) {
            // Only roots within [0, 1440) are kept. A root at 1440 belongs to the next day, and a
            // NaN fails the comparison and is dropped.
            if (!(minute >= 0 && minute < kMinutesPerDay)) return;
            (rising ? result.rising : result.setting).push_back(minute);
        };
        for (int i = 0; i + 1 < kSamples; ++i) {
            const double a = i * kSampleStep;
            const double b = a + kSampleStep;
            const double va = value[i];
            const double vb = value[i + 1];
            // A change of sign brackets exactly one crossing to refine. It is a rising when the
            // height starts below zero.
            if ((va < 0) != (vb < 0)) {
                add(refine(height, a, va, b, vb), va < 0);
                continue;
            }
            // Both ends on one side: a parabola through this sample pair and
            // a neighbour tells whether the curve dips across in between.
            const int j = i + 2 < kSamples ? i : i - 1;
            const double y0 = value[j], y1 = value[j + 1], y2 = value[j + 2];
            // With y(s) = y1 + slope·s + curvature·s^2, the vertex is at -slope / (2 curvature)
            // and its value is y1 - slope^2 / (4 curvature). For example, 0.1, 0.2 and 1.5 put the
            // vertex 0.417 step into the pair with value -0.004, a dip across zero.
            const double curvature = (y0 + y2) / 2 - y1;
            // A straight line has no extreme, so it cannot cross twice.
            if (curvature == 0) continue;
            const double slope = (y2 - y0) / 2;
            const double vertex = -slope / (2 * curvature);  // in steps from sample j + 1
            const double at = (j + 1 + vertex) * kSampleStep;
            // Only an extreme inside this pair can hide two crossings there.
            if (!(at > a && at < b)) continue;
            const double extreme = y1 - slope * slope / (4 * curvature);
            if ((extreme < 0) == (va < 0)) continue;
            // The parabola is an estimate, so the real height at the vertex must confirm the dip.
            const double vm = height(at);
            if ((vm < 0) == (va < 0)) continue;
            // Two crossings in opposite directions, one on each side of the vertex. For example,
            // both ends above and the vertex below gives a setting, then a rising.
            add(refine(height, a, va, at, vm), va < 0);
            add(refine(height, at, vm, b, vb), vm < 0);
        }
        if (!result.rising.empty() || !result.setting.empty()) {
            // With no crossing at all, midnight's sample decides whether the limb stays above or
            // below the target altitude all day.
            result.state = EventKind::Time;
        } else {
            result.state = value[0] >= 0 ? EventKind::SunUpAllDay : EventKind::SunDownAllDay;
        }
        return result;
    }

private:
    static double latitudeOf(const SkyPlace& place) {
        // Reads the place's latitude text as degrees.
        return DegMinToDecimal(readLeadingNumberGeneral(place.latitude));
    }
    static double longitudeOf(const SkyPlace& place) {
        // West positive in the place, east positive here; within half a turn
        // of Greenwich, as the almanac reads a longitude.
        return std::remainder(-DegMinToDecimal(readLeadingNumberGeneral(place.longitude)), 360.0);
    }

    struct Interpolated {
        double ra, dec, distance, sidereal;
    };

    MoonPlace placeAt(double clockMinute) const override {
        MoonPlace place;
        if (!m_defined) return place;
        const Interpolated i = interpolated(clockMinute);
        place.rightAscension = i.ra;
        place.declination = i.dec;
        place.distance = i.distance;
        // Interpolated on the unwrapped series, then reduced to 0..360.
        place.longitude = degreesInTurn(interpolate(clockMinute, m_longitude));
        place.latitude = interpolate(clockMinute, m_latitude);
        return place;
    }

    // One value of the nodes interpolated at a clock minute.
    double interpolate(double clockMinute, const std::array<double, kMaxNodes>& values) const {
        // x is the moment measured in node steps from the first node. The result is the second
        // barycentric form: the sum of w_i v_i over the sum of w_i, with w_i = weight_i / (x - i).
        const double x = (m_clock.julianDay(clockMinute) - m_firstNodeDay) / kNodeStep;
        double sum = 0, value = 0;
        for (int i = 0; i < m_nodes; ++i) {
            const double d = x - i;
            // At a node exactly, that node's value is returned, which avoids dividing by zero.
            if (d == 0) return values[i];
            const double w = m_weight[i] / d;
            sum += w;
            value += w * values[i];
        }
        return value / sum;
    }

    MoonObserver::Seen seenAt(double clockMinute) const {
        const Interpolated i = interpolated(clockMinute);
        // The interpolated geocentric place, seen with the apparent sidereal time of that moment.
        return m_observer.see(i.ra, i.dec, i.distance, i.sidereal);
    }

    double upperLimbAt(double clockMinute) const {
        const Interpolated i = interpolated(clockMinute);
        return m_observer.upperLimbAltitude(i.ra, i.dec, i.distance, i.sidereal);
    }

    Interpolated interpolated(double clockMinute) const {
        const double jd = m_clock.julianDay(clockMinute);
        // Barycentric interpolation through the nodes.
        const double x = (jd - m_firstNodeDay) / kNodeStep;
        double sum = 0, ra = 0, dec = 0, distance = 0;
        for (int i = 0; i < m_nodes; ++i) {
            const double d = x - i;
            if (d == 0) {
                // sum = 1 makes the divisions below return the node's values unchanged.
                ra = m_ra[i], dec = m_dec[i], distance = m_distance[i], sum = 1;
                break;
            }
            const double w = m_weight[i] / d;
            sum += w;
            ra += w * m_ra[i];
            dec += w * m_dec[i];
            distance += w * m_distance[i];
        }
        // The apparent sidereal time at that moment: the mean value plus the day's constant
        // equation of the equinoxes.
        return {ra / sum, dec / sum, distance / sum, meanSiderealDegrees(jd) + m_equinoxes};
    }

    // Regula falsi (the Illinois variant) between a and b, whose values va
    // and vb lie on either side of zero.
    template <typename F>
    static double refine(const F& height, double a, double va, double b, double vb) {
        // side records which end moved last. When the same end moves twice in a row, the other
        // end's value is halved, which pulls the next secant towards it. There are at most 40
        // steps.
        int side = 0;
        for (int step = 0; step < 40 && b - a > kSettled; ++step) {
            // The zero of the line through (a, va) and (b, vb). For example, a = 0, va = -1, b =
            // 120 and vb = 3 give c = 120 / 4 = 30.
            const double c = (a * vb - b * va) / (vb - va);
            const double vc = height(c);
            if ((vc < 0) == (va < 0)) {
                a = c, va = vc;
                if (side == -1) vb /= 2;
                side = -1;
            } else {
                b = c, vb = vc;
                if (side == 1) va /= 2;
                side = 1;
            }
            // An exact zero ends the search at once.
            if (vc == 0) return c;
        }
        // After the loop, one more secant on the final bracket gives the answer.
        return (a * vb - b * va) / (vb - va);
    }

    static SunEvent firstOf(const MoonCrossings& all, const std::vector<double>& list) {
        // An all-day state passes through with minute 0.
        if (all.state != EventKind::Time) return {all.state, 0};
        if (list.empty()) return {EventKind::NotThisDay, 0};
        // Rounded and capped at 1439, as for the phases.
        return {EventKind::Time, static_cast<int>(std::min(std::lround(list.front()), 1439L))};
    }

    // The upper transit nearest the day's middle: the topocentric hour angle
    // crossing zero westwards, searched from an hour before the day to an
    // hour after it.
    double transit() const {
        double best = kNaN;
        const auto hour = [&](double minute) { return seenAt(minute).hourAngle; };
        // The hour angle at each sample. A change from negative to non-negative marks an upper
        // transit.
        double previous = hour(-60);
        for (double a = -60; a < kMinutesPerDay + 60; a += kSampleStep) {
            const double b = a + kSampleStep;
            const double next = hour(b);
            // A jump of 90 degrees or more within two hours is not taken as a transit.
            if (previous < 0 && next >= 0 && next - previous < 90) {
                const double minute = refine(hour, a, previous, b, next);
                // Keeps the transit nearest midday. For example, of -30 and 1420, 1420 wins (700
                // against 750 minutes from 720). The result may lie outside 0..1440.
                if (std::isnan(best) || std::fabs(minute - 720) < std::fabs(best - 720)) {
                    best = minute;
                }
            }
            previous = next;
        }
        // With no transit found, midday itself is returned.
        return std::isnan(best) ? 720 : best;
    }

    // Converts clock minutes of the day into Julian days (Universal Time).
    DayClock m_clock;
    MoonObserver m_observer;
    // Checked first by every query.
    bool m_defined = false;
    // The number of filled entries in each node array.
    int m_nodes = 0;
    // The Julian day of the first node; the interpolation's x is measured from it in steps of
    // kNodeStep.
    double m_firstNodeDay = 0;
    // Right ascension is unwrapped, in radians, declination is in radians and distance in km. The
    // weights are the barycentric weights.
    std::array<double, kMaxNodes> m_ra{}, m_dec{}, m_distance{}, m_weight{};
    std::array<double, kMaxNodes> m_longitude{}, m_latitude{};
    // The equation of the equinoxes in degrees, fixed at local noon.
    double m_equinoxes = 0;
};

}  // namespace

std::unique_ptr<MoonDay> MoonSky::moonDay(const SkyPlace& place, CivilDate date) const {
    // Each call builds a new day. Its construction fills the nodes, mostly from the thread's
    // cache.
    return std::make_unique<MoonDayImpl>(place, date);
}

std::unique_ptr<SkyDay> MoonSky::day(const SkyPlace& place, CivilDate date) const {
    // The same MoonDay, returned through the SkyDay interface.
    return moonDay(place, date);
}

const MoonSky& moonSky() {
    // A function-local static is built once, on first call, and C++ makes that initialization
    // thread-safe.
    static const MoonSky sky;
    return sky;
}

}  // namespace crepusk
