// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gazetteer_source.h"

#include <geonames.h>

namespace crepusk {

namespace {

std::string textOf(const gchar* text) {
    return text ? std::string(text) : std::string();
}

}  // namespace

std::vector<GazetteerRecord> readGazetteer() {
    std::vector<GazetteerRecord> records;
    const gint count = geonames_get_n_cities();
    if (count <= 0) return records;
    records.reserve(static_cast<std::size_t>(count));
    for (gint i = 0; i < count; ++i) {
        GeonamesCity* city = geonames_get_city(i);
        if (!city) continue;
        records.push_back(
            {textOf(geonames_city_get_name(city)), textOf(geonames_city_get_state(city)),
             textOf(geonames_city_get_country(city)), textOf(geonames_city_get_timezone(city)),
             geonames_city_get_latitude(city), geonames_city_get_longitude(city),
             geonames_city_get_population(city)});
        geonames_city_free(city);
    }
    return records;
}

}  // namespace crepusk
