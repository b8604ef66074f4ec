// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shows in the location dialog, without interrupting typing, that the
// longitude's direction looks wrong for the zone: the LongDir box is tinted
// as a warning and the SunriseSunset label's tooltip and accessible
// description carry the warning. An empty warning clears both.

#include <QColor>
#include <QString>

namespace crepusk {

class LocationForm;

// The background of a LongDir box under a warning.
inline const QColor kLongitudeWarningTint(255, 200, 90);

void showLongitudeWarning(LocationForm& form, const QString& warning);

}  // namespace crepusk
