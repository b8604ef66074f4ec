// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/track_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sky/compass_point.h"
#include "tables/csv_writer.h"
#include "tables/json_writer.h"
#include "tables/table_text.h"

namespace crepusk {

namespace {

// The local date and minute of day of one row's instant.
struct LocalClock {
    CivilDate date;
    int minuteOfDay;
};

// Shifts UTC seconds by the offset before splitting into day and minute. For example, 90000 s
// (01:00 on day 1) at offset -120 gives 82800 s, which is day 0 at minute 1380 (23:00).
LocalClock localClockOf(const TrackRow& row) {
    const std::int64_t local = row.utcSeconds + std::int64_t{row.utcOffsetMinutes} * 60;
    const std::int64_t day = epochDayOf(local);
    return {dateOfDaysSinceEpoch(day), static_cast<int>((local - day * kSecondsPerDay) / 60)};
}

// JSON has no NaN or infinity, and fixedText would give "" for them, so such values become null.
std::string jsonNumber(double value, int decimals) {
    return std::isfinite(value) ? fixedText(value, decimals) : "null";
}

// %g drops trailing zeros and keeps six significant digits: 1.0 gives "1" and 1.5 gives "1.5".
std::string heightText(double metres) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", metres);
    return text;
}

// The machine formats' fields of one row, in the order of the header.
std::vector<std::string> fields(const TrackOptions& options, const TrackRow& row) {
    const LocalClock clock = localClockOf(row);
    std::vector<std::string> out = {isoDate(clock.date),
                                    clockText(clock.minuteOfDay),
                                    utcOffsetText(row.utcOffsetMinutes),
                                    fixedText(row.position.altitude, 3),
                                    fixedText(row.position.geometricAltitude, 3),
                                    fixedText(row.position.azimuth, 3),
                                    std::string(compassPoint(row.position.azimuth))};
    if (options.body == Body::Sun) out.push_back(row.shadow ? fixedText(*row.shadow, 3) : "");
    out.emplace_back(trackMarkName(row.mark));
    return out;
}

std::vector<std::string> headers(const TrackOptions& options) {
    std::vector<std::string> out = {
        "date", "time", "utc_offset", "altitude", "altitude_geometric", "azimuth", "compass"};
    if (options.body == Body::Sun) out.emplace_back("shadow");
    out.emplace_back("event");
    return out;
}

// The four numeric keys are written bare, or as null when their text is empty, such as a missing
// shadow or a non-finite number. Every other value is a JSON string, so an empty event is "".
std::string jsonObject(const TrackOptions& options, const TrackRow& row) {
    const std::vector<std::string> names = headers(options);
    const std::vector<std::string> values = fields(options, row);
    std::string out = "{";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += ", ";
        out += jsonString(names[i]) + ": ";
        const std::string& name = names[i];
        const bool number = name == "altitude" || name == "altitude_geometric" ||
                            name == "azimuth" || name == "shadow";
        out += number ? (values[i].empty() ? "null" : values[i]) : jsonString(values[i]);
    }
    return out + "}";
}

}  // namespace

// Values that round to zero at these decimals are set to 0 first. For example, -0.0004 at 3
// decimals rounds to -0.4/1000, so it prints "0.000" rather than "-0.000".
std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value)) return "";
    const double scale = std::pow(10.0, decimals);
    if (std::round(value * scale) == 0) value = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The header line is always written, so no rows gives just the header, and every line ends in CR
// LF.
std::string writeTrackCsv(const TrackHeading& heading, std::span<const TrackRow> rows) {
    std::string out;
    const auto line = [&](const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out += ',';
            out += csvField(values[i]);
        }
        out += "\r\n";
    };
    line(headers(heading.options));
    for (const TrackRow& row : rows) line(fields(heading.options, row));
    return out;
}

// No rows gives "[]\n"; otherwise each object sits on its own line indented by two spaces.
std::string writeTrackJson(const TrackHeading& heading, std::span<const TrackRow> rows) {
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += i == 0 ? "\n  " : ",\n  ";
        out += jsonObject(heading.options, rows[i]);
    }
    return out + (rows.empty() ? "]\n" : "\n]\n");
}

std::string writeTrackText(const TrackHeading& heading, std::span<const TrackRow> rows) {
    const TrackOptions& options = heading.options;
    const bool sun = options.body == Body::Sun;
    std::string out = std::string(sun ? "The sun" : "The moon") + " through " +
                      isoDate(heading.date) + " at " + printableText(heading.place->name) + "\n";
    out += coordinatesText(*heading.place) + "; " +
           clockBasisText(*heading.place, options.standardTime) + "\n";
    out += "Altitude with standard refraction, geometric without; azimuth from true north";
    out += sun ? "; shadow of a " + heightText(options.objectHeight) + " m object.\n\n" : ".\n\n";
    // The time's column is as wide as the clock's widest time (a locale's
    // may hold letters of more than one byte), the rest as printf pads them.
    const std::size_t timeWidth = std::max<std::size_t>(5, heading.clock.width());
    // The two extra cells match the two spaces after the time in each row's format.
    out += padRight("Time", timeWidth + 2);
    out += sun ? "Offset  Altitude  Geometric  Azimuth     Shadow m  Event\n"
               : "Offset  Altitude  Geometric  Azimuth     Event\n";
    for (const TrackRow& row : rows) {
        const LocalClock clock = localClockOf(row);
        char line[200];
        // The columns have fixed widths: offset left-aligned in 6, altitudes and azimuth
        // right-aligned in 8, 9 and 7, and compass left-aligned in 3. Anything past the 200-byte
        // buffer is cut off by snprintf.
        std::snprintf(line, sizeof line, "%s  %-6s  %8s  %9s  %7s %-3s",
                      padRight(heading.clock.text(clock.minuteOfDay), timeWidth).c_str(),
                      utcOffsetText(row.utcOffsetMinutes).c_str(),
                      fixedText(row.position.altitude, 2).c_str(),
                      fixedText(row.position.geometricAltitude, 2).c_str(),
                      fixedText(row.position.azimuth, 2).c_str(),
                      std::string(compassPoint(row.position.azimuth)).c_str());
        std::string text = line;
        if (sun) {
            // The shadow is right-aligned in 8 cells, or "-" when the row has none.
            std::snprintf(line, sizeof line, "  %8s",
                          row.shadow ? fixedText(*row.shadow, 2).c_str() : "-");
            text += line;
        }
        // The event is written only for a marked row.
        if (row.mark != TrackMark::None) text += "  " + std::string(trackMarkName(row.mark));
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out += text + "\n";
    }
    return out;
}

// The degree signs are U+00B0 in UTF-8.
std::string writePositionText(const TrackOptions& options, const TrackRow& row) {
    const BodyPosition& p = row.position;
    std::string out = isoLocalText(row.utcSeconds, row.utcOffsetMinutes) + " " +
                      std::string(bodyName(options.body)) + " altitude " +
                      fixedText(p.altitude, 2) + "\u00b0 (refracted; " +
                      fixedText(p.geometricAltitude, 2) + "\u00b0 geometric) azimuth " +
                      fixedText(p.azimuth, 2) + "\u00b0 " + std::string(compassPoint(p.azimuth));
    if (options.body == Body::Sun) {
        out += " shadow of " + heightText(options.objectHeight) + " m " +
               (row.shadow ? fixedText(*row.shadow, 2) + " m" : std::string("none"));
    }
    return out + "\n";
}

std::string writePositionJson(const TrackOptions& options, const TrackRow& row) {
    const BodyPosition& p = row.position;
    std::string out =
        "{\"time\": " + jsonString(isoLocalText(row.utcSeconds, row.utcOffsetMinutes)) +
        ", \"utc\": " + jsonString(isoUtcText(row.utcSeconds)) +
        ", \"body\": " + jsonString(bodyName(options.body)) +
        ", \"altitude\": " + jsonNumber(p.altitude, 3) +
        ", \"altitude_geometric\": " + jsonNumber(p.geometricAltitude, 3) +
        ", \"refraction\": \"standard\", \"azimuth\": " + jsonNumber(p.azimuth, 3) +
        ", \"compass\": " + jsonString(compassPoint(p.azimuth));
    // For the sun, object_height is written through %g as a bare number, and shadow is null when
    // the row has none.
    if (options.body == Body::Sun) {
        out += ", \"object_height\": " + heightText(options.objectHeight) +
               ", \"shadow\": " + (row.shadow ? jsonNumber(*row.shadow, 3) : "null");
    }
    return out + "}\n";
}

}  // namespace crepusk
