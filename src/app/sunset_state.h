// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sunset box tells a reader when it shows "none": whether the sun
// stays up or stays down all day. The box's text itself is never changed.

#include <QString>

#include "solar/sun_event.h"

class QLineEdit;

namespace crepusk {

// "The sun is up all day" or "The sun is down all day" when the day has no
// sunset for that reason; empty when there is a sunset time, and when the
// inputs leave the time undefined.
QString sunsetStateText(const SunEvent& sunset);

// What the sunset box says of itself: the state text, led by "Sunset by the
// precise method" when precise is set ("Sunset by the precise method. The
// sun is up all day").
QString sunsetDescription(const SunEvent& sunset, bool precise);

// Sets the box's tooltip and accessible description to text (empty clears
// both).
void describeSunsetBox(QLineEdit& box, const QString& text);

}  // namespace crepusk
