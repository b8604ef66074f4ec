// SPDX-License-Identifier: GPL-3.0-or-later
// Day tables: one year for one place, and a year for every shipped city with
// all columns, as rows and as CSV, and with the moon's columns.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "cities/city_file.h"
#include "civil/zone_table.h"
#include "tables/city_place.h"
#include "tables/csv_writer.h"
#include "tables/day_columns.h"
#include "tables/day_table.h"

namespace {

using namespace crepusk;

// The file is read whole in binary mode, so its CR LF line ends reach parseCityFile unchanged.
// Each catalogue entry becomes one TablePlace through placeOfCity, in file order.
std::vector<TablePlace> shippedPlaces() {
    std::ifstream file(CREPUSK_SHIPPED_DATA "/CITIES.TXT", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::vector<TablePlace> places;
    for (const CityEntry& entry : parseCityFile(bytes.str()).entries) {
        places.push_back(placeOfCity(entry));
    }
    return places;
}

void BM_YearForOnePlace(benchmark::State& state) {
    // The place is built once, outside the loop, so each iteration times only dayTable from 1
    // January to 31 December 2025.
    const TablePlace place{"New York",    "74.00", "40.45", std::string(zoneEntries()[9]),
                           DstMode::Auto, nullptr};
    for (auto _ : state) {
        benchmark::DoNotOptimize(dayTable(place, {2025, 1, 1}, {2025, 12, 31}));
    }
    // 2025 is not a leap year, so each table covers 365 days, and items are days.
    state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(BM_YearForOnePlace);

void BM_YearForEveryShippedCity(benchmark::State& state) {
    // The catalogue is read and converted before the loop, so file input and parsing stay out of
    // the timing.
    const std::vector<TablePlace> places = shippedPlaces();
    for (auto _ : state) {
        std::size_t rows = 0;
        for (const TablePlace& place : places) {
            // The row counts are summed so that every table's result is used.
            rows += dayTable(place, {2025, 1, 1}, {2025, 12, 31}).size();
        }
        benchmark::DoNotOptimize(rows);
    }
    // Items are cities times 365 days per iteration, which makes the per-day cost comparable with
    // the single-place benchmark.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(places.size()) * 365);
    // The city count is reported beside the time, so a per-city cost can be worked out from the
    // result.
    state.counters["cities"] = static_cast<double>(places.size());
}
BENCHMARK(BM_YearForEveryShippedCity)->Unit(benchmark::kMillisecond);

void BM_YearForEveryShippedCityAsCsv(benchmark::State& state) {
    const std::vector<TablePlace> places = shippedPlaces();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const TablePlace& place : places) {
            // This uses the one-argument writeCsv, so each iteration times building the table and
            // writing its CSV text. The text lengths are summed to keep the output in use.
            bytes += writeCsv(dayTable(place, {2025, 1, 1}, {2025, 12, 31})).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(places.size()) * 365);
}
BENCHMARK(BM_YearForEveryShippedCityAsCsv)->Unit(benchmark::kMillisecond);

// The moon's columns too (--moon): moonrise, moonset, illumination, phase.
void BM_YearForEveryShippedCityWithTheMoonAsCsv(benchmark::State& state) {
    std::vector<TablePlace> places = shippedPlaces();
    // The places are a non-const copy so that the moon flag can be set on each one before the
    // timing starts.
    for (TablePlace& place : places) place.moon = true;
    // The moon columns are added to the default set once, outside the loop, so that only the table
    // and CSV work is timed.
    const ColumnSet columns = withMoonColumns(defaultColumns());
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const TablePlace& place : places) {
            // Passing this column set makes the CSV carry the moon columns as well as the
            // defaults.
            bytes += writeCsv(dayTable(place, {2025, 1, 1}, {2025, 12, 31}), columns).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(places.size()) * 365);
    state.counters["cities"] = static_cast<double>(places.size());
}
BENCHMARK(BM_YearForEveryShippedCityWithTheMoonAsCsv)->Unit(benchmark::kMillisecond);

}  // namespace
