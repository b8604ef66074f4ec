// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fonts of the windows: the named font where it is installed, else the
// closest one the system has.

#include <QFont>
#include <QStringList>

namespace crepusk {

QFont namedFont(const QStringList& families, double pointSize, bool bold);

// The location dialog's families, first choice first: the named one, then
// families of the same widths, then the wider DejaVu Sans.
QStringList dialogFamilies();

// The location dialog's font, in bold or regular weight.
QFont dialogFont(bool bold);

// The main window's result boxes' font.
QFont resultFont(double pointSize);

}  // namespace crepusk
