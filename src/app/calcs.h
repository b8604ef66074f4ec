// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculation driver and the daylight-saving check.

#include <QDate>
#include <QString>

#include "civil/longitude_check.h"

namespace crepusk {

class Crepusk;
struct AppState;

// Reads the place from the location dialog, DSTOn and SelDate, runs the engine
// once and shows the sunset in the main window, CurCity beneath it and both
// times in the dialog's label. A one-character minutes text means minutes and
// is read as "0" + text. When the sunset box shows "none" its tooltip says
// why; when the longitude's direction looks wrong for the zone the dialog
// shows the warning (ui/longitude_warning.h), and clears it when it is not.
void ShowTimes(Crepusk& app);

// The label text of the dialog: "Sunrise: 6:30a  Sunset: 5:47p".
QString sunriseSunsetText(const QString& sunrise, const QString& sunset);

// The dialog's warning for a longitude that looks wrong for its zone, in the
// user's language: "74°00′ E is 149° from the meridian of Eastern Time (75° W):
// is the direction W?".
QString longitudeWarningText(const LongitudeMismatch& mismatch);

// Sets the DSTCk box to whether daylight saving is in force on date, with
// Loading raised while it does (the box's handler flips DSTOn). The current
// place's own rule (AppState::ZoneRule) decides when it has one, else the
// United States window. With no window worked out yet (no city applied) the
// box is cleared; a window of another year than date's is worked out again
// for date's year first.
void CheckDST(Crepusk& app, const QDate& date);

// What the current place's daylight saving follows: its zone id, or "the
// United States" (in the user's language).
QString dstRuleName(const AppState& state);

// Makes the United States rule the current one again and forgets the zone id.
void DropZoneRule(Crepusk& app);

}  // namespace crepusk
