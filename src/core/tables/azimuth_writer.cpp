// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/azimuth_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sky/compass_point.h"
#include "tables/csv_writer.h"
#include "tables/json_writer.h"
#include "tables/table_text.h"
#include "tables/track_writer.h"

namespace crepusk {

namespace {

// fields must return its values in exactly this order, because writeAzimuthJson pairs names and
// values by index. The moon's two extra columns come last in both.
std::vector<std::string> headers(const AzimuthQuery& query) {
    std::vector<std::string> out = {"date",    "time",    "utc_offset", "event",
                                    "azimuth", "compass", "altitude",   "altitude_geometric"};
    if (query.body == Body::Moon) {
        out.emplace_back("illumination");
        out.emplace_back("phase");
    }
    return out;
}

// One string per header column. Illumination is an empty string when absent, and JSON then writes
// it as null.
std::vector<std::string> fields(const AzimuthQuery& query, const AzimuthMatch& row) {
    std::vector<std::string> out = {isoDate(row.date),
                                    clockText(row.minuteOfDay),
                                    utcOffsetText(row.utcOffsetMinutes),
                                    std::string(trackMarkName(row.event)),
                                    fixedText(row.position.azimuth, 3),
                                    std::string(compassPoint(row.position.azimuth)),
                                    fixedText(row.position.altitude, 3),
                                    fixedText(row.position.geometricAltitude, 3)};
    if (query.body == Body::Moon) {
        out.push_back(row.illumination ? fixedText(*row.illumination, 3) : "");
        out.emplace_back(row.phase);
    }
    return out;
}

// Only these columns are written bare in JSON; date, time, utc_offset, event, compass and phase
// stay quoted. A new numeric column has to be added here as well as to headers and fields.
bool isNumberColumn(const std::string& name) {
    return name == "azimuth" || name == "altitude" || name == "altitude_geometric" ||
           name == "illumination";
}

// Two decimals plus a degree sign: 299 gives "299.00°".
std::string degreesText(double value) {
    return fixedText(value, 2) + "\u00b0";
}

// 40.7484° N, 73.9857° W.
std::string pointText(EarthPoint point) {
    // remainder folds the longitude into -180..180, so 286.0143 east becomes "73.9857° W". A
    // latitude of exactly 0 is labelled N.
    return fixedText(std::fabs(point.latitudeDeg), 4) + "\u00b0 " +
           (point.latitudeDeg < 0 ? "S" : "N") + ", " +
           fixedText(std::fabs(std::remainder(point.longitudeEastDeg, 360.0)), 4) + "\u00b0 " +
           (std::remainder(point.longitudeEastDeg, 360.0) < 0 ? "W" : "E");
}

}  // namespace

std::string azimuthDegreesText(double degrees) {
    return degreesText(degrees);
}

std::string earthPointText(EarthPoint point) {
    return pointText(point);
}

// With an altitude the verbs are climbs, sinks or crosses; without one, rises, sets or rises or
// sets. Any breaks out of each switch and falls to its last return.
std::string azimuthEventText(const AzimuthQuery& query) {
    std::string out = query.body == Body::Moon ? "the moon " : "the sun ";
    if (query.altitudeDeg) {
        const std::string through = " through " + degreesText(*query.altitudeDeg);
        switch (query.event) {
            case CrossingChoice::Rise:
                return out + "climbs" + through;
            case CrossingChoice::Set:
                return out + "sinks" + through;
            case CrossingChoice::Any:
                break;
        }
        return out + "crosses" + through;
    }
    switch (query.event) {
        case CrossingChoice::Rise:
            return out + "rises";
        case CrossingChoice::Set:
            return out + "sets";
        case CrossingChoice::Any:
            break;
    }
    return out + "rises or sets";
}

std::string azimuthTargetText(const AzimuthQuery& query,
                              const std::optional<AzimuthToward>& toward) {
    // The tolerance is appended to both forms. The toward form adds the distance to one decimal,
    // for example "4.3 km".
    const std::string within = " \u00b1 " + degreesText(query.toleranceDeg);
    if (!toward) return "at azimuth " + degreesText(query.azimuthDeg) + within;
    char distance[32];
    std::snprintf(distance, sizeof distance, "%.1f km", toward->distanceKm);
    return "toward " + pointText(toward->point) + " (bearing " + degreesText(query.azimuthDeg) +
           ", " + distance + ")" + within;
}

// Each field goes through csvField and each line ends with CR LF. The header is always written, so
// no matches leave the header alone.
std::string writeAzimuthCsv(const AzimuthQuery& query, std::span<const AzimuthMatch> rows) {
    std::string out;
    const auto line = [&](const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out += ',';
            out += csvField(values[i]);
        }
        out += "\r\n";
    };
    line(headers(query));
    for (const AzimuthMatch& row : rows) line(fields(query, row));
    return out;
}

// The first object opens with a newline and later ones with a comma first. No rows give "[]\n";
// otherwise the closing bracket stands on its own line.
std::string writeAzimuthJson(const AzimuthQuery& query, std::span<const AzimuthMatch> rows) {
    const std::vector<std::string> names = headers(query);
    std::string out = "[";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += r == 0 ? "\n  {" : ",\n  {";
        const std::vector<std::string> values = fields(query, rows[r]);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) out += ", ";
            out += jsonString(names[i]) + ": ";
            out += isNumberColumn(names[i]) ? (values[i].empty() ? "null" : values[i])
                                            : jsonString(values[i]);
        }
        out += "}";
    }
    return out + (rows.empty() ? "]\n" : "\n]\n");
}

// heading.place is dereferenced without a check, so it must be set.
std::string writeAzimuthText(const AzimuthHeading& heading, std::span<const AzimuthMatch> rows) {
    const AzimuthQuery& query = heading.query;
    const bool moon = query.body == Body::Moon;
    std::string out = "Days on which " + azimuthEventText(query) + " " +
                      azimuthTargetText(query, heading.toward) + ", " + isoDate(query.first) +
                      " to " + isoDate(query.last) + ", at " + printableText(heading.place->name) +
                      "\n";
    out += coordinatesText(*heading.place) + "; " +
           clockBasisText(*heading.place, query.standardTime) + "\n";
    if (query.altitudeDeg) {
        out += "The centre's geometric altitude";
    } else {
        out += moon ? "Rise and set: the moon's upper limb 34' below the horizon, its parallax "
                      "included"
                    : "Rise and set: the sun's centre 50' below the horizon";
    }
    // The fraction is shown as a whole percentage: 0.5 gives "at least 50% illuminated".
    out += moon && query.minIllumination
               ? "; at least " + fixedText(*query.minIllumination * 100, 0) + "% illuminated.\n"
               : ".\n";
    out += "Azimuth from true north; altitude with standard refraction, geometric without.\n\n";
    // The time's column is as wide as the clock's widest time (a locale's
    // may hold letters of more than one byte), the rest as printf pads them.
    const std::size_t timeWidth = std::max<std::size_t>(5, heading.clock.width());
    // The header's Time label is padded to timeWidth + 2, matching the padded time plus the two
    // spaces after it in each row's format.
    out += "Date        " + padRight("Time", timeWidth + 2);
    out += moon ? "Offset  Event  Azimuth      Altitude  Geometric  Illum.  Phase\n"
                : "Offset  Event  Azimuth      Altitude  Geometric\n";
    for (const AzimuthMatch& row : rows) {
        char line[200];
        // Date is 10 wide, offset 6, event 5; azimuth is right-aligned in 7 with the compass point
        // left-aligned in 3. Altitude takes 8 and the geometric altitude 9. snprintf cuts anything
        // past the 200-byte buffer.
        std::snprintf(line, sizeof line, "%-10s  %s  %-6s  %-5s  %7s %-3s  %8s  %9s",
                      isoDate(row.date).c_str(),
                      padRight(heading.clock.text(row.minuteOfDay), timeWidth).c_str(),
                      utcOffsetText(row.utcOffsetMinutes).c_str(),
                      std::string(trackMarkName(row.event)).c_str(),
                      fixedText(row.position.azimuth, 2).c_str(),
                      std::string(compassPoint(row.position.azimuth)).c_str(),
                      fixedText(row.position.altitude, 2).c_str(),
                      fixedText(row.position.geometricAltitude, 2).c_str());
        std::string text = line;
        if (moon) {
            // The buffer is reused only after its first part has been copied into text.
            // Illumination is right-aligned in 6 and left blank when absent.
            std::snprintf(line, sizeof line, "  %6s  %s",
                          row.illumination ? fixedText(*row.illumination, 3).c_str() : "",
                          std::string(row.phase).c_str());
            text += line;
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out += text + "\n";
    }
    return out;
}

}  // namespace crepusk
