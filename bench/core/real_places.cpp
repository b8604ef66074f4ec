// SPDX-License-Identifier: GPL-3.0-or-later
#include "real_places.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "cities/city_file.h"
#include "cities/city_line.h"
#include "civil/dst_window.h"
#include "civil/zone_table.h"

namespace crepusk::bench {

namespace {

// Each city gives one EngineInput per sampled day, all sharing its coordinates and zone offset.
std::vector<EngineInput> readInputs() {
    const char* path = CREPUSK_SHIPPED_DATA "/CITIES.TXT";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::abort();
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<EngineInput> inputs;
    for (const CityEntry& entry : parseCityFile(bytes).entries) {
        const CityFields f = readFixedColumns(entry.dataPart);
        const int zone = zoneNumberOfCode(f.zoneCode);
        EngineInput place;
        // East longitudes and south latitudes get a leading minus. For example, longDir "E",
        // longDeg "4" and longMin "54" give "-4.54".
        place.longitude = (f.longDir == "E" ? "-" : "") + f.longDeg + "." + f.longMin;
        place.latitude = (f.latDir == "S" ? "-" : "") + f.latDeg + "." + f.latMin;
        // Zone numbers index zoneEntries from 1, so a code with no zone (0 or less) falls back to
        // offset 0.
        place.zoneOffset =
            zone > 0 ? zoneOffsetOf(zoneEntries()[static_cast<std::size_t>(zone - 1)]) : 0;
        for (int day = 1; day <= 365; day += 5) {
            place.date = dateOfDayOfYear(2026, day);
            // The flag is -1 only for a city marked for automatic daylight saving and a date
            // inside the US window; otherwise it is 0.
            place.dstFlag = f.autoDst && isUsDaylightSaving(place.date) ? -1 : 0;
            inputs.push_back(place);
        }
    }
    return inputs;
}

}  // namespace

const std::vector<EngineInput>& realPlaceInputs() {
    // The inputs are built on the first call and then shared by every later caller and benchmark.
    static const std::vector<EngineInput> inputs = readInputs();
    return inputs;
}

}  // namespace crepusk::bench
