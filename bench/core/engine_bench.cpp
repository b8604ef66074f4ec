// Engine throughput: whole RiseSetTimes calls (both events and their texts)
// per second, and single events from a prepared set of inputs.

#include <benchmark/benchmark.h>

#include <array>

#include "solar/engine.h"

namespace crepusk {
namespace {

struct BenchPlace {
    const char* longitude;
    const char* latitude;
    double zone;
    std::int16_t flag;
};

// A spread of places, including one with polar night in December.
constexpr std::array<BenchPlace, 4> kPlaces = {{
    {"74.00", "40.45", -5, 0},
    {"-151.13", "-33.52", 10, -1},
    {"-11.24", "0.00", 1, 0},
    {"0.00", "78.13", 1, 0},
}};

void BM_RiseSetTimes(benchmark::State& state) {
    int day = 0;
    std::size_t place = 0;
    for (auto _ : state) {
        const BenchPlace& p = kPlaces[place];
        const CivilDate date{2023, 1 + day % 12, 1 + day % 28};
        RiseSetTexts texts = RiseSetTimes(p.longitude, p.latitude, p.zone, p.flag, date);
        benchmark::DoNotOptimize(texts);
        day = (day + 1) % 336;
        place = (place + 1) % kPlaces.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RiseSetTimes);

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
