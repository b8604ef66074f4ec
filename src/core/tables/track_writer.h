// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A body's track (tables/day_track.h) and one position as text, CSV
// (RFC 4180, CR LF) and JSON (RFC 8259). The machine formats have the
// columns, in this order:
//   date,time,utc_offset,altitude,altitude_geometric,azimuth,compass,shadow,event
// date "2026-12-21" and time "HH:MM" on the place's clock, utc_offset
// "-07:00"; altitude (with standard refraction) and altitude_geometric
// (without) and azimuth in degrees to three decimals; compass the sixteen-
// point compass ("WSW"); shadow (the sun only: the column is left out for
// the moon) in metres to three decimals, empty (JSON null) while the sun is
// down; event "rise", "transit", "set" or empty. JSON: an array of objects
// with these keys for a track, one object for a position.

#include <span>
#include <string>

#include "tables/day_track.h"
#include "tables/text_clock.h"

namespace crepusk {

// What the texts say about a track beyond its rows.
struct TrackHeading {
    const TablePlace* place = nullptr;
    CivilDate date;
    TrackOptions options;
    TextClock clock;  // the text's times of day
};

std::string writeTrackText(const TrackHeading& heading, std::span<const TrackRow> rows);
std::string writeTrackCsv(const TrackHeading& heading, std::span<const TrackRow> rows);
std::string writeTrackJson(const TrackHeading& heading, std::span<const TrackRow> rows);

// One position on one line, for --at: "2026-12-21T12:00-07:00 sun altitude
// 26.55° (refracted; 26.52° geometric) azimuth 180.42° S shadow of 1 m
// 2.00 m"; the shadow "none" while the sun is down and left out for the moon.
std::string writePositionText(const TrackOptions& options, const TrackRow& row);
// One JSON object: time (local, with its offset), utc, body, altitude,
// altitude_geometric, refraction ("standard"), azimuth, compass, and for the
// sun object_height and shadow (null while the sun is down).
std::string writePositionJson(const TrackOptions& options, const TrackRow& row);

// A number to decimals places, "-0.00" written as "0.00"; "" when not finite.
std::string fixedText(double value, int decimals);

}  // namespace crepusk
