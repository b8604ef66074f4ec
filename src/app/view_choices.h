// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the user turns on in the View menu, kept in the settings file (INI,
// the desktop's config folder unless told otherwise) and in force at the
// next start. The place is not among them: it is kept only by Save for
// Default. A choice is one entry of viewChoices() in view_choices.cpp.
//
// A missing file gives the defaults silently; an unreadable or garbled file,
// or a value that is neither "true" nor "false", gives the defaults with a
// line on standard error. A file that cannot be written loses the choice
// (also with a line on standard error), never the program.

#include <QString>

#include "app/app_state.h"

namespace crepusk {

struct ViewChoice {
    // The key in the settings file.
    const char* key;
    bool AppState::*member;
    bool byDefault;
};

// Every remembered choice, each with its key and default.
const ViewChoice* viewChoices(int* count);

// The choice whose member is member; nullptr for a member that is not kept.
const ViewChoice* viewChoiceFor(bool AppState::*member);

// Reads every choice from the settings file at path (empty: the desktop's
// usual one) into state. The clock ("clock": classic, locale or 24) defaults
// to defaultClockStyle(language); language is the loaded translation's.
void readViewChoices(const QString& path, AppState& state, const QString& language = {});

// Writes the clock; false (after a line on standard error) when the file
// could not be written.
bool writeClockChoice(const QString& path, ClockStyle style);

// Writes one choice; false (after a line on standard error) when the file
// could not be written.
bool writeViewChoice(const QString& path, const ViewChoice& choice, bool on);

}  // namespace crepusk
