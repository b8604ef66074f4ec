// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>

#include "cities/city_file.h"
#include "cities/city_line.h"

namespace {

// A full city file as the writers leave it: the header block and 2000 data
// lines of varied names and coordinates, each ended by CR LF.
std::string fullCityFile() {
    // The header block ends with its own CR LF, so the first data line starts on a fresh line, as
    // it would in a written file.
    std::string bytes = std::string(crepusk::headerBlock()) + "\r\n";
    for (std::size_t i = 0; i < crepusk::kMaxCities; ++i) {
        const std::string n = std::to_string(i);
        // With i running from 0, the degrees stay in 10..89 and 100..179 and the minutes in
        // 10..59. For example, i = 7 gives "City number 7\t State 7\tN17 17 W107 17 EST Y
        // \tXXX\tD\r\n".
        const std::string deg2 = std::to_string(10 + i % 80);
        const std::string deg3 = std::to_string(100 + i % 80);
        const std::string min = std::to_string(10 + i % 50);
        bytes += "City number " + n + "\t State " + n + "\t";
        // The direction letters and the Y/N flag alternate with i % 2, i % 3 and i % 4. For i = 0
        // these give S, E and N.
        bytes += (i % 2 ? "N" : "S") + deg2 + " " + min + " " + (i % 3 ? "W" : "E") + deg3 + " " +
                 min + " EST " + (i % 4 ? "Y" : "N") + " \tXXX\tD\r\n";
    }
    return bytes;
}

void BM_ParseCityFile(benchmark::State& state) {
    const std::string bytes = fullCityFile();
    for (auto _ : state) {
        crepusk::CityCatalogue catalogue = crepusk::parseCityFile(bytes);
        benchmark::DoNotOptimize(catalogue);
    }
    // Bytes are counted per parse of the whole file, so the report shows parsing throughput in
    // bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
    // Items are the kMaxCities data lines fed to each parse.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(crepusk::kMaxCities));
}
BENCHMARK(BM_ParseCityFile)->Unit(benchmark::kMicrosecond);

void BM_ReadFixedColumnsOfAllEntries(benchmark::State& state) {
    // The catalogue is parsed once, before the loop, so only readFixedColumns on each entry's
    // dataPart is timed.
    const crepusk::CityCatalogue catalogue = crepusk::parseCityFile(fullCityFile());
    for (auto _ : state) {
        std::size_t automatic = 0;
        for (const crepusk::CityEntry& entry : catalogue.entries) {
            // Summing the autoDst flags gives the loop a result that DoNotOptimize can hold, so
            // the reads cannot be dropped.
            automatic += crepusk::readFixedColumns(entry.dataPart).autoDst ? 1 : 0;
        }
        benchmark::DoNotOptimize(automatic);
    }
}
BENCHMARK(BM_ReadFixedColumnsOfAllEntries)->Unit(benchmark::kMicrosecond);

}  // namespace
