// SPDX-License-Identifier: GPL-3.0-or-later
// A body's track: the sun every minute of a whole year at one place
// (525,600 positions and the days' events), as --track --step 1m would
// write it day after day; and the moon every ten minutes of a year.

#include <benchmark/benchmark.h>

#include <string>

#include "civil/zone_table.h"
#include "tables/day_track.h"

namespace crepusk {
namespace {

TablePlace denver() {
    TablePlace place;
    place.name = "Denver, CO";
    place.longitude = "104.59";
    place.latitude = "39.44";
    place.zoneEntry =
        std::string(zoneEntries()[static_cast<std::size_t>(zoneNumberOfCode("MST") - 1)]);
    return place;
}

void trackYear(benchmark::State& state, Body body, int step) {
    const TablePlace place = denver();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (CivilDate date{2026, 1, 1}; date.year == 2026; date = nextDay(date)) {
            const std::vector<TrackRow> track = dayTrack(place, date, {body, step, 1.0, false});
            benchmark::DoNotOptimize(track.data());
            rows += track.size();
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows));
}

void BM_SunTrackYearEveryMinute(benchmark::State& state) {
    trackYear(state, Body::Sun, 1);
}
BENCHMARK(BM_SunTrackYearEveryMinute)->Unit(benchmark::kMillisecond);

// The days alone: their clocks and events, a row an hour.
void BM_SunTrackYearEveryHour(benchmark::State& state) {
    trackYear(state, Body::Sun, 60);
}
BENCHMARK(BM_SunTrackYearEveryHour)->Unit(benchmark::kMillisecond);

void BM_MoonTrackYearEveryTenMinutes(benchmark::State& state) {
    trackYear(state, Body::Moon, 10);
}
BENCHMARK(BM_MoonTrackYearEveryTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crepusk
