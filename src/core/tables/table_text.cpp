// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/table_text.h"

#include <cmath>
#include <cstdio>

#include "civil/zone_table.h"
#include "solar/engine.h"

namespace crepusk {

namespace {

// Zero-pads the magnitude to width digits and then puts the sign in front, so width counts digits
// only. For example, -5 at width 2 gives "-05", and 7 at width 4 gives "0007".
std::string padded(long value, int width) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    if (value < 0) text.insert(text.begin(), '-');
    return text;
}

// "Eastern Time" with "Standard" gives "Eastern Standard Time".
std::string zoneTimeName(const std::string& zoneName, std::string_view kind) {
    constexpr std::string_view kTime = " Time";
    // The name must be longer than " Time", so a name that is just " Time" takes the second form.
    // "Eastern Time" becomes "Eastern Standard Time", and "UTC" becomes "UTC Standard Time".
    if (zoneName.size() > kTime.size() &&
        zoneName.compare(zoneName.size() - kTime.size(), kTime.size(), kTime) == 0) {
        return zoneName.substr(0, zoneName.size() - kTime.size()) + " " + std::string(kind) +
               " Time";
    }
    return zoneName + " " + std::string(kind) + " Time";
}

}  // namespace

bool isC1ControlAt(std::string_view text, std::size_t i) {
    // In UTF-8 the C1 code points are the two bytes 0xC2 then 0x80..0x9F. A 0xC2 at the last byte
    // is not counted.
    return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xC2 &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // C0 controls and DEL are single bytes. Any other byte, including invalid UTF-8, is copied
        // unchanged.
        if (byte < 0x20 || byte == 0x7F) {
            out += '?';
        } else if (isC1ControlAt(text, i)) {
            out += '?';
            // Skips the second byte, so a two-byte C1 character becomes one "?".
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string isoDate(CivilDate date) {
    // A year of 25 gives "0025", and a negative year keeps its sign before the padded digits.
    return padded(date.year, 4) + "-" + padded(date.month, 2) + "-" + padded(date.day, 2);
}

std::string clockText(int minuteOfDay) {
    // Wrapping first keeps the hours within 0..23 before the split into hours and minutes.
    const int clock = minuteOfDayOf(minuteOfDay);
    return padded(clock / 60, 2) + ":" + padded(clock % 60, 2);
}

std::optional<std::string> eventClockText(const RowEvent& event) {
    if (event.kind != EventKind::Time) return std::nullopt;
    return clockText(event.minuteOfDay);
}

std::optional<std::string> dayLengthText(const DayRow& row) {
    const std::optional<int> length = dayLengthMinutes(row);
    if (!length) return std::nullopt;
    // clockText would wrap 1440 minutes to "00:00", so a day with the sun up all day is written
    // out as "24:00".
    if (*length == 24 * 60) return "24:00";
    return clockText(*length);
}

std::string utcOffsetText(int offsetMinutes) {
    // The sign is written apart from the magnitude, with "+" for zero. For example, -330 gives
    // "-05:30".
    const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    std::string text(1, offsetMinutes < 0 ? '-' : '+');
    text += padded(magnitude / 60, 2);
    text += ':';
    text += padded(magnitude % 60, 2);
    return text;
}

DegreesMinutes degreesMinutesOf(std::string_view engineText) {
    // The two decimals after the point are minutes. A non-finite value, or one beyond 1e9 either
    // way, returns the zero default.
    const double packed = readLeadingNumber(engineText);
    DegreesMinutes result;
    if (!std::isfinite(packed) || std::fabs(packed) > 1e9) return result;
    // The small nudge keeps a text like "15.38", whose double may fall just below .38, from
    // flooring to 37 minutes. With it, 15.38005 gives 15 degrees and 38 minutes.
    const double magnitude = std::fabs(packed) + 0.00005;
    const double degrees = std::floor(magnitude);
    result.degrees = static_cast<long>(degrees);
    result.minutes = static_cast<int>(std::floor((magnitude - degrees) * 100));
    // The sign is kept apart, so "-0.30" gives 0 degrees, 30 minutes, negative.
    result.negative = packed < 0;
    return result;
}

std::string coordinatesText(const TablePlace& place) {
    // The equator and the prime meridian have no direction: an engine text
    // "-0.00" would have shown the one not typed.
    const auto text = [](const DegreesMinutes& value, const char* negative, const char* positive) {
        std::string out = std::to_string(value.degrees) + "°" + padded(value.minutes, 2) + "′";
        if (value.degrees != 0 || value.minutes != 0) {
            out += std::string(" ") + (value.negative ? negative : positive);
        }
        return out;
    };
    // Negative latitude is written as S and negative longitude as E, so west longitudes are
    // positive in the engine texts.
    return text(degreesMinutesOf(place.latitude), "S", "N") + ", " +
           text(degreesMinutesOf(place.longitude), "E", "W");
}

std::string zoneNameOf(std::string_view zoneEntry) {
    // With no " (", find gives npos and the whole entry is kept.
    return std::string(zoneEntry.substr(0, zoneEntry.find(" (")));
}

ClockBasis clockBasisOf(const TablePlace& place, bool standardTime) {
    ClockBasis basis;
    basis.zoneName = zoneNameOf(place.zoneEntry);
    constexpr std::string_view kTime = " Time";
    basis.zoneStem = basis.zoneName.ends_with(kTime) && basis.zoneName.size() > kTime.size()
                         ? basis.zoneName.substr(0, basis.zoneName.size() - kTime.size())
                         : basis.zoneName;
    const int standard = zoneOffsetMinutes(zoneOffsetOf(place.zoneEntry));
    basis.utcOffsetMinutes = standard;
    // The standard offset is the default. DstMode::On adds a fixed hour all year, and any other
    // mode is ByRule with the standard offset.
    if (standardTime || place.dst == DstMode::Off) return basis;
    if (place.dst == DstMode::On) {
        basis.kind = ClockBasis::Kind::Daylight;
        basis.utcOffsetMinutes = standard + 60;
        return basis;
    }
    basis.kind = ClockBasis::Kind::ByRule;
    // ruleId stays empty for a missing rule or the United States rule; clockBasisText then names
    // the United States rule.
    if (place.rule && !dynamic_cast<const UsDaylightSavingRule*>(place.rule)) {
        basis.ruleId = place.rule->name();
    }
    return basis;
}

std::string clockBasisText(const TablePlace& place, bool standardTime) {
    const ClockBasis basis = clockBasisOf(place, standardTime);
    const std::string offset = " (UTC" + utcOffsetText(basis.utcOffsetMinutes) + ")";
    switch (basis.kind) {
        case ClockBasis::Kind::Standard:
            return zoneTimeName(basis.zoneName, "Standard") + offset;
        case ClockBasis::Kind::Daylight:
            return zoneTimeName(basis.zoneName, "Daylight") + offset;
        case ClockBasis::Kind::ByRule:
            break;
    }
    const std::string rule = basis.ruleId.empty() ? UsDaylightSavingRule().name() : basis.ruleId;
    return basis.zoneName + offset + ", daylight saving as in " + rule;
}

std::string methodText(const TablePlace& place) {
    // A place with no sky method, or with the almanac, gets no method text.
    if (!place.sky || place.sky->name() == "almanac") return {};
    return "; " + std::string(place.sky->name()) + " method";
}

}  // namespace crepusk
