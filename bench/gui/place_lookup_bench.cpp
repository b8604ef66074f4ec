// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of finding a place by name: each search walks all of the gazetteer's
// places. Reading the gazetteer happens once, before the timing.

#include <benchmark/benchmark.h>

#include "platform/place_lookup.h"

namespace {

void searchAllPlaces(benchmark::State& state, const char* text) {
    const crepusk::PlaceIndex& places = crepusk::systemPlaces();
    const QString query = QString::fromUtf8(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(places.find(query, 50));
    }
    state.counters["places"] = static_cast<double>(places.size());
}

BENCHMARK_CAPTURE(searchAllPlaces, unique, "Utrecht")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchAllPlaces, ambiguous, "Springfield")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchAllPlaces, qualified, "Springfield, Illinois")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchAllPlaces, one_letter, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchAllPlaces, no_match, "Qqqzzx")->Unit(benchmark::kMillisecond);

void readGazetteerOnce(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(crepusk::PlaceIndex(crepusk::readGazetteer()));
    }
}
BENCHMARK(readGazetteerOnce)->Unit(benchmark::kMillisecond);

}  // namespace
