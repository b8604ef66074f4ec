// SPDX-License-Identifier: GPL-3.0-or-later
// Engine throughput on real places (every place of the shipped catalogue on
// every fifth day of 2026), beside its physical limit: a loop that makes only
// the maths-library calls of the method, on the same arguments, and nothing
// else. Events per second of the two, side by side, say how close the engine
// comes; bench/compare_suntime.py prints the ratio.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "real_places.h"
#include "solar/engine.h"

namespace crepusk {
namespace {

using bench::EngineInput;
using bench::realPlaceInputs;

// Every RiseSetTimes call is two events; items are events.
void BM_RiseSetTimes(benchmark::State& state) {
    const std::vector<EngineInput>& inputs = realPlaceInputs();
    std::size_t i = 0;
    for (auto _ : state) {
        const EngineInput& in = inputs[i];
        RiseSetTexts texts =
            RiseSetTimes(in.longitude, in.latitude, in.zoneOffset, in.dstFlag, in.date);
        benchmark::DoNotOptimize(texts);
        i = i + 1 == inputs.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_RiseSetTimes);

// The arguments of the maths-library calls of one event, taken from its trace.
struct EventArguments {
    double M = 0;                    // sin(M), sin(2 M)
    double L = 0;                    // sin(L), cos(L)
    double rightAscension = 0;       // atan(0.91746 sin L / cos L)
    double declinationRoot = 0;      // sqrt(1 - s^2)
    double declinationQuotient = 0;  // atan(s / sqrt(1 - s^2))
    double declination = 0;          // sin, cos
    double quarters = 0;             // floor(L / 1.5708)
    bool crosses = false;            // the event has a clock time: the calls below
    double hourAngleRoot = 0;        // sqrt(1 - c^2)
    double hourAngleQuotient = 0;    // atan(c / sqrt(1 - c^2))
    double hours = 0;                // floor(hours)
    double minutes = 0;              // floor(f)
};

// One call: the floors of the three packed numbers, the latitude's sine and
// cosine (once per call), and the two events.
struct CallArguments {
    std::array<double, 6> packedFloors{};
    double phi = 0;
    std::array<EventArguments, 2> events;
};

std::array<double, 2> packedParts(double packed) {
    const double v = std::fabs(packed) + 0.00005;
    return {v, (v - std::floor(v)) * 100};
}

std::vector<CallArguments> mathsArguments() {
    std::vector<CallArguments> all;
    for (const EngineInput& in : realPlaceInputs()) {
        CallArguments call;
        const std::array<double, 3> packed = {in.zoneOffset, readLeadingNumber(in.latitude),
                                              readLeadingNumber(in.longitude)};
        for (std::size_t k = 0; k < 3; ++k) {
            const auto parts = packedParts(packed[k]);
            call.packedFloors[2 * k] = parts[0];
            call.packedFloors[2 * k + 1] = parts[1];
        }
        const EnginePreparation prep =
            prepareEngine(in.longitude, in.latitude, in.zoneOffset, in.dstFlag, in.date);
        call.phi = prep.phi;
        for (std::size_t e = 0; e < 2; ++e) {
            const EventTrace t = computeEvent(prep, e == 0);
            EventArguments& a = call.events[e];
            a.M = t.M;
            a.L = t.L;
            a.rightAscension = 0.91746 * (std::sin(t.L) / std::cos(t.L));
            a.declinationRoot = 1 - t.sinDecl * t.sinDecl;
            a.declinationQuotient = t.sinDecl / std::sqrt(a.declinationRoot);
            a.declination = t.decl;
            a.quarters = t.L / 1.5708;
            a.crosses = t.hasEvent;
            a.hourAngleRoot = 1 - t.c * t.c;
            a.hourAngleQuotient = t.c / std::sqrt(a.hourAngleRoot);
            a.hours = t.hours;
            a.minutes = t.f;
        }
        all.push_back(call);
    }
    return all;
}

// The physical limit: per call 6 floor and 1 sine and cosine, per event
// 6 sine or cosine, 3 arc tangent, 2 square root and 3 floor calls (the last
// three calls and one root only for an event that has a clock time).
void BM_MathsLimit(benchmark::State& state) {
    const std::vector<CallArguments> arguments = mathsArguments();
    std::size_t i = 0;
    for (auto _ : state) {
        const CallArguments& a = arguments[i];
        double sum = 0;
        for (double x : a.packedFloors) {
            sum += std::floor(x);
        }
        sum += std::sin(a.phi) + std::cos(a.phi);
        for (const EventArguments& e : a.events) {
            sum += std::sin(e.M) + std::sin(2 * e.M) + std::sin(e.L) + std::cos(e.L) +
                   std::atan(e.rightAscension) + std::sqrt(e.declinationRoot) +
                   std::atan(e.declinationQuotient) + std::sin(e.declination) +
                   std::cos(e.declination) + std::floor(e.quarters);
            if (e.crosses) {
                sum += std::sqrt(e.hourAngleRoot) + std::atan(e.hourAngleQuotient) +
                       std::floor(e.hours) + std::floor(e.minutes);
            }
        }
        benchmark::DoNotOptimize(sum);
        i = i + 1 == arguments.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_MathsLimit);

// One event for any zenith, as the day tables call it (four zeniths, both
// events, from one preparation per day).
void BM_SunEvent(benchmark::State& state) {
    std::vector<EnginePreparation> preps;
    for (const EngineInput& in : realPlaceInputs()) {
        preps.push_back(
            prepareEngine(in.longitude, in.latitude, in.zoneOffset, in.dstFlag, in.date));
    }
    constexpr std::array<double, 4> kZeniths = {kOfficialZenithCos, kCivilZenithCos,
                                                kNauticalZenithCos, kAstronomicalZenithCos};
    std::size_t i = 0;
    for (auto _ : state) {
        const EnginePreparation& prep = preps[i / 8];
        SunEvent event = sunEvent(prep, i % 2 == 0, kZeniths[(i / 2) % 4]);
        benchmark::DoNotOptimize(event);
        i = i + 1 == 8 * preps.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SunEvent);

// One event with its whole trace and text, the tests' reference path.
void BM_ComputeEvent(benchmark::State& state) {
    const EnginePreparation prep = prepareEngine("74.00", "40.45", -5, 0, {2023, 3, 1});
    bool rising = true;
    for (auto _ : state) {
        EventTrace trace = computeEvent(prep, rising);
        benchmark::DoNotOptimize(trace);
        rising = !rising;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeEvent);

}  // namespace
}  // namespace crepusk
