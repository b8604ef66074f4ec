// SPDX-License-Identifier: GPL-3.0-or-later
// The date search by direction: the sun's settings down New York's streets
// (azimuth 299) over a year, as the Find Dates window runs it at every
// change, and over ten years; the moon's risings at azimuth 110 the same.

#include <benchmark/benchmark.h>

#include <string>

#include "civil/zone_table.h"
#include "tables/azimuth_search.h"

namespace crepusk {
namespace {

TablePlace newYork() {
    TablePlace place;
    place.name = "New York, NY";
    place.longitude = "73.59";
    place.latitude = "40.45";
    place.zoneEntry =
        std::string(zoneEntries()[static_cast<std::size_t>(zoneNumberOfCode("EST") - 1)]);
    return place;
}

void search(benchmark::State& state, Body body, double azimuth, CrossingChoice event, int years) {
    const TablePlace place = newYork();
    AzimuthQuery query;
    query.body = body;
    query.azimuthDeg = azimuth;
    query.event = event;
    query.first = {2027, 1, 1};
    query.last = {2026 + years, 12, 31};
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<AzimuthMatch> matches = findAzimuthDates(place, query);
        benchmark::DoNotOptimize(matches.data());
        found = matches.size();
    }
    state.counters["matches"] = static_cast<double>(found);
}

void BM_SunSetAtAzimuthYear(benchmark::State& state) {
    search(state, Body::Sun, 299, CrossingChoice::Set, 1);
}
BENCHMARK(BM_SunSetAtAzimuthYear)->Unit(benchmark::kMillisecond);

void BM_SunSetAtAzimuthTenYears(benchmark::State& state) {
    search(state, Body::Sun, 299, CrossingChoice::Set, 10);
}
BENCHMARK(BM_SunSetAtAzimuthTenYears)->Unit(benchmark::kMillisecond);

void BM_SunRiseOrSetAtAzimuthTenYears(benchmark::State& state) {
    search(state, Body::Sun, 299, CrossingChoice::Any, 10);
}
BENCHMARK(BM_SunRiseOrSetAtAzimuthTenYears)->Unit(benchmark::kMillisecond);

void BM_MoonRiseAtAzimuthYear(benchmark::State& state) {
    search(state, Body::Moon, 110, CrossingChoice::Rise, 1);
}
BENCHMARK(BM_MoonRiseAtAzimuthYear)->Unit(benchmark::kMillisecond);

void BM_MoonRiseOrSetAtAzimuthTenYears(benchmark::State& state) {
    search(state, Body::Moon, 110, CrossingChoice::Any, 10);
}
BENCHMARK(BM_MoonRiseOrSetAtAzimuthTenYears)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crepusk
