// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's icon for its windows: the 32- and 48-pixel pictures, the
// sizes a window's title bar and task switcher ask for. The large pictures
// are for the desktop entry only and are not decoded at start-up. The
// pictures are read as PNG by name, so no image-format plug-in is loaded to
// find out what they are.

#include <QIcon>

namespace crepusk {

QIcon appIcon();

}  // namespace crepusk
