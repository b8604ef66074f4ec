// SPDX-License-Identifier: GPL-3.0-or-later
// The engine on any input: texts of any bytes, offsets of any double (NaN and
// the infinities too), any flag and any date give "none" or a clock time.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "solar/engine.h"

using namespace crepusk;

namespace {

// Takes size bytes from the front of the input, or what is left.
std::string_view take(std::string_view& input, std::size_t size) {
    // Returns at most size bytes; substr clamps at the end, so a short input yields what is left
    // and an empty input yields an empty view, and the prefix removed is exactly what was
    // returned.
    const std::string_view part = input.substr(0, size);
    input.remove_prefix(part.size());
    return part;
}

template <typename T>
T takeValue(std::string_view& input) {
    // Zero-initialised so that a short input fills only the first part.size() bytes; for example,
    // with 3 bytes left for a double, 3 are copied and the other 5 stay zero.
    T value{};
    const std::string_view part = take(input, sizeof(T));
    std::memcpy(&value, part.data(), part.size());
    return value;
}

bool isClockTime(const std::string& text) {
    // "h:mma" or "h:mmp", h 1..12, mm 00..59.
    const std::size_t colon = text.find(':');
    // The text must be one or two hour characters, the colon, two minute digits and the half
    // letter, so the size is colon + 4: "6:30a" has its colon at 1 and size 5, and "12:05p" has
    // its colon at 2 and size 6.
    if (colon == std::string::npos || colon < 1 || colon > 2 || text.size() != colon + 4) {
        return false;
    }
    const int hour = std::stoi(text.substr(0, colon));
    const std::string minutes = text.substr(colon + 1, 2);
    const char half = text.back();
    // Checking text[0] against '0' rejects a padded hour such as "06:30a", which stoi would read
    // as 6.
    return hour >= 1 && hour <= 12 && (text[0] != '0') && minutes[0] >= '0' && minutes[0] <= '5' &&
           minutes[1] >= '0' && minutes[1] <= '9' && (half == 'a' || half == 'p');
}

bool isShown(const std::string& text) {
    return text == "none" || isClockTime(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // The input is laid out as the zone's double, a 16-bit flag, then year, month and day as ints;
    // a braced list evaluates left to right, so the three ints are read in that order.
    const double zone = takeValue<double>(input);
    const auto flag = takeValue<std::int16_t>(input);
    const CivilDate date{takeValue<int>(input), takeValue<int>(input), takeValue<int>(input)};
    // The next byte gives the longitude text's length, 0 to 255, and everything after it is the
    // latitude; with fewer bytes left, the longitude takes them all and the latitude is empty.
    const std::size_t split = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
    input.remove_prefix(input.empty() ? 0 : 1);
    const std::string_view longitude = take(input, split);
    const std::string_view latitude = input;

    const RiseSetTexts times = RiseSetTimes(longitude, latitude, zone, flag, date);
    FUZZ_CHECK(isShown(times.sunrise));
    FUZZ_CHECK(isShown(times.sunset));

    // The prepared path must give exactly the texts that RiseSetTimes gave, for both the rising
    // and the setting event.
    const EnginePreparation prep = prepareEngine(longitude, latitude, zone, flag, date);
    for (const bool rising : {true, false}) {
        const EventTrace trace = computeEvent(prep, rising);
        FUZZ_CHECK(trace.text == (rising ? times.sunrise : times.sunset));
        const SunEvent event = sunEvent(prep, rising, kOfficialZenithCos);
        FUZZ_CHECK((event.kind == EventKind::Time) == (trace.text != "none"));
        if (event.kind == EventKind::Time) {
            FUZZ_CHECK(event.minuteOfDay >= 0 && event.minuteOfDay < 1440);
            FUZZ_CHECK(formatMinuteOfDay(event.minuteOfDay) == trace.text);
        }
        // Minutes are checked even when a twilight event is not a time, so every kind must still
        // keep its minute within 0..1439.
        for (const double cosZenith :
             {kCivilZenithCos, kNauticalZenithCos, kAstronomicalZenithCos}) {
            const SunEvent twilight = sunEvent(prep, rising, cosZenith);
            FUZZ_CHECK(twilight.minuteOfDay >= 0 && twilight.minuteOfDay < 1440);
        }
    }
    return 0;
}
