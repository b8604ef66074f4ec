// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told about the day table of a PhaseCalendar
// (ui/phase_calendar.h): a table whose cells are named by their text, and a
// day of a principal phase by its number and the phase ("3, full moon").
// Qt's own table interface names a cell by its text alone and cannot be
// extended, so the day table gets an interface of its own.

namespace crepusk {

// Installs the accessible-interface factory once per process.
void installCalendarAccessible();

}  // namespace crepusk
