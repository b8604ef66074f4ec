// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace crepusk {

// Says text about widget both ways: as its tooltip, for the mouse, and as its
// accessible description, for a screen reader. An empty text clears both.
// Each is set only when it changes, so that no needless accessibility event
// is sent.
inline void describe(QWidget& widget, const QString& text) {
    if (widget.toolTip() != text) widget.setToolTip(text);
    if (widget.accessibleDescription() != text) widget.setAccessibleDescription(text);
}

}  // namespace crepusk
