// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tooltip of a calendar day: the current place's sunrise, sunset, day
// length and civil twilight for that day, or the polar state.

#include <QDate>
#include <QString>
#include <optional>

#include "moon/moon_phase.h"
#include "platform/clock_text.h"
#include "tables/day_table.h"

namespace crepusk {

class Crepusk;

// The text for one row, e.g.
//   New York, NY
//   Wednesday, 1 March 2023
//   Sunrise 6:30a, sunset 5:47p
//   Day length 11:17
//   Civil dawn 6:03a, civil dusk 6:14p
// Times are the window's 12-hour clock texts; an event the day lacks is
// "none". When the sun stays up (or down) for both sunrise and sunset the
// second line says so instead; a day without either civil twilight event
// says "No civil twilight". The place line is left out when placeName is empty.
// A row with the moon adds its line (tables/day_columns.h):
//   Moon rise 9:12p, set 8:40a, 63% lit, waxing gibbous
// A row with extras (Precise Times) marks its first line "(precise)" and adds
//   Solar noon 12:08p, 41.9° high
//   Golden hours 6:13a to 7:06a, 5:11p to 6:04p
// Its times are written in clock, its lines in the window's language (the
// English above is the source text; the lines follow tables/day_columns.h's
// dayTipContent, worded here), its date in the locale's long format.
QString dayTooltipText(const DayRow& row, const QString& placeName,
                       ClockStyle clock = ClockStyle::Classic);

// The text for day at the place the location dialog holds, named CurCity,
// daylight saving chosen as tablePlace (current_place.h) chooses it, by the
// current place's own rule. Empty for an invalid day.
QString dayTooltip(Crepusk& app, const QDate& day);

// The principal phase of the moon whose instant falls on day by the current
// place's clock (daylight saving chosen as for the tooltips), if any.
std::optional<PrincipalPhase> principalPhaseOn(Crepusk& app, const QDate& day);

}  // namespace crepusk
