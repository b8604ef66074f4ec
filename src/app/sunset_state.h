// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sunset box tells a reader (its tooltip and accessible description,
// set with ui/describe.h): whether the sun stays up or stays down all day when
// it shows "none", and which method gave the time. The box's text itself is
// never changed.

#include <QString>

#include "sky/sun_event.h"

namespace crepusk {

// "The sun is up all day" or "The sun is down all day" (in the user's
// language) for those kinds; empty for any other kind.
QString sunStateText(EventKind kind);

// "The sun is up all day" or "The sun is down all day" when the day has no
// sunset for that reason; empty when there is a sunset time, and when the
// inputs leave the time undefined.
QString sunsetStateText(const SunEvent& sunset);

// What the sunset box says of itself: the state text, led by "Sunset by the
// precise method" when precise is set ("Sunset by the precise method. The
// sun is up all day").
QString sunsetDescription(const SunEvent& sunset, bool precise);

}  // namespace crepusk
