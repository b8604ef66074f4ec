// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gazetteer_source.h"

#include <dlfcn.h>
#include <geonames.h>
#include <libintl.h>

#include <cstdio>
#include <optional>

namespace crepusk {

namespace {

// The library is opened at the first search, not linked: loading it brings
// in GIO and GObject, whose relocations and type registrations would cost
// every start of both programs some 4 million instructions for a feature
// most starts never use. Its soname is the one Debian's libgeonames0 ships.
constexpr const char* kLibrary = "libgeonames.so.0";

// The library's functions, looked up by name; the types come from its header.
struct Geonames {
    decltype(&geonames_get_n_cities) countCities = nullptr;
    decltype(&geonames_get_city) city = nullptr;
    decltype(&geonames_city_get_name) name = nullptr;
    decltype(&geonames_city_get_state) state = nullptr;
    decltype(&geonames_city_get_country) country = nullptr;
    decltype(&geonames_city_get_timezone) timezone = nullptr;
    decltype(&geonames_city_get_latitude) latitude = nullptr;
    decltype(&geonames_city_get_longitude) longitude = nullptr;
    decltype(&geonames_city_get_population) population = nullptr;
    decltype(&geonames_city_free) freeCity = nullptr;
};

template <typename Function>
bool lookUp(void* library, const char* symbol, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, symbol));
    return function != nullptr;
}

// The library's functions, or nothing when it cannot be opened (said once on
// standard error). The library stays open for the rest of the process.
const Geonames* geonames() {
    static const std::optional<Geonames> loaded = []() -> std::optional<Geonames> {
        // The library names its places in the desktop's language through
        // gettext (domain "geonames"), which would give them in the C type
        // locale's ASCII ("M?nchen") or a legacy locale's own bytes: the
        // names are read as UTF-8, so gettext is told to give UTF-8.
        bind_textdomain_codeset("geonames", "UTF-8");
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        Geonames g;
        if (library && lookUp(library, "geonames_get_n_cities", g.countCities) &&
            lookUp(library, "geonames_get_city", g.city) &&
            lookUp(library, "geonames_city_get_name", g.name) &&
            lookUp(library, "geonames_city_get_state", g.state) &&
            lookUp(library, "geonames_city_get_country", g.country) &&
            lookUp(library, "geonames_city_get_timezone", g.timezone) &&
            lookUp(library, "geonames_city_get_latitude", g.latitude) &&
            lookUp(library, "geonames_city_get_longitude", g.longitude) &&
            lookUp(library, "geonames_city_get_population", g.population) &&
            lookUp(library, "geonames_city_free", g.freeCity)) {
            return g;
        }
        const char* reason = dlerror();
        std::fprintf(stderr, "crepusk: the gazetteer library %s cannot be used: %s\n", kLibrary,
                     reason ? reason : "a function is missing");
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

std::string textOf(const gchar* text) {
    return text ? std::string(text) : std::string();
}

}  // namespace

std::vector<GazetteerRecord> readGazetteer() {
    std::vector<GazetteerRecord> records;
    const Geonames* g = geonames();
    if (!g) return records;
    const gint count = g->countCities();
    if (count <= 0) return records;
    records.reserve(static_cast<std::size_t>(count));
    for (gint i = 0; i < count; ++i) {
        GeonamesCity* city = g->city(i);
        if (!city) continue;
        records.push_back({textOf(g->name(city)), textOf(g->state(city)), textOf(g->country(city)),
                           textOf(g->timezone(city)), g->latitude(city), g->longitude(city),
                           g->population(city)});
        g->freeCity(city);
    }
    return records;
}

}  // namespace crepusk
