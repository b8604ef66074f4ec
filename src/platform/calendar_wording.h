// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of a calendar file that people read (each event's SUMMARY and
// DESCRIPTION) in the user's language, through the application's
// translators; in English when none is loaded, byte for byte as
// englishIcsWording() words them. A QCoreApplication must exist.

#include "tables/ics_writer.h"

namespace crepusk {

const IcsWording& translatedIcsWording();

}  // namespace crepusk
