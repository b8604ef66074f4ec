// SPDX-License-Identifier: GPL-3.0-or-later
// The precise method's sunrise and sunset on the engine's workload (every
// place of the shipped catalogue on every fifth day of 2026);
// bench/compare_precise.py runs the same inputs through python3-astral and
// python3-ephem and prints the ratios.

#include <benchmark/benchmark.h>

#include <vector>

#include "real_places.h"
#include "solar/precise_sky.h"

namespace crepusk {
namespace {

// Every iteration is a day's sunrise and sunset: two events; items are events.
void BM_PreciseSunriseSunset(benchmark::State& state) {
    const std::vector<bench::EngineInput>& inputs = bench::realPlaceInputs();
    std::size_t i = 0;
    for (auto _ : state) {
        const bench::EngineInput& in = inputs[i];
        const auto day = preciseSky().day(
            SkyPlace{in.longitude, in.latitude, in.zoneOffset, in.dstFlag != 0}, in.date);
        Crossings crossings = day->crossings(kSunriseAltitude);
        benchmark::DoNotOptimize(crossings);
        i = i + 1 == inputs.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_PreciseSunriseSunset);

}  // namespace
}  // namespace crepusk
