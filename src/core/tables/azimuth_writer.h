// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The days an azimuth search found (tables/azimuth_search.h) as text, CSV
// (RFC 4180, CR LF) and JSON (RFC 8259). The machine formats have the
// columns, in this order:
//   date,time,utc_offset,event,azimuth,compass,altitude,altitude_geometric
// and for the moon illumination,phase as well. date "2027-05-29" and time
// "HH:MM" on the place's clock, utc_offset "-04:00"; event "rise" or "set"
// (with an altitude: climbing or sinking through it); azimuth, altitude
// (with standard refraction) and altitude_geometric (without) in degrees to
// three decimals; compass the sixteen-point compass ("WNW"); illumination
// the illuminated fraction to three decimals; phase the day's phase
// ("waxing gibbous", "full moon"). JSON: an array of objects with these keys,
// the numbers as numbers; no match gives "[]" (CSV: the header alone).

#include <optional>
#include <span>
#include <string>

#include "sky/bearing.h"
#include "tables/azimuth_search.h"
#include "tables/text_clock.h"

namespace crepusk {

// A target given as a point to look toward (--toward): the point and how far
// it lies; the query's azimuth is the bearing to it.
struct AzimuthToward {
    EarthPoint point;
    double distanceKm = 0;
};

// What the text says about a search beyond its rows.
struct AzimuthHeading {
    const TablePlace* place = nullptr;
    AzimuthQuery query;
    std::optional<AzimuthToward> toward;
    TextClock clock;  // the text's times of day
};

// "the sun sets", "the moon rises or sets", "the sun climbs through 10.00°":
// the search's event in words, for the heading and a message of no match.
std::string azimuthEventText(const AzimuthQuery& query);

// "at azimuth 299.00° ± 1.00°", or "toward 40.7484° N, 73.9857° W (bearing
// 299.12°, 4.3 km) ± 1.00°".
std::string azimuthTargetText(const AzimuthQuery& query,
                              const std::optional<AzimuthToward>& toward);

// The parts of those texts: "299.00°" (degrees to two decimals) and
// "40.7484° N, 73.9857° W".
std::string azimuthDegreesText(double degrees);
std::string earthPointText(EarthPoint point);

std::string writeAzimuthText(const AzimuthHeading& heading, std::span<const AzimuthMatch> rows);
std::string writeAzimuthCsv(const AzimuthQuery& query, std::span<const AzimuthMatch> rows);
std::string writeAzimuthJson(const AzimuthQuery& query, std::span<const AzimuthMatch> rows);

}  // namespace crepusk
