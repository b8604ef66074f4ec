// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a widget draws its text and how, as its style lays it out: what the
// fit tests measure a text against.

#include <QRect>
#include <QString>

class QWidget;

namespace crepusk::testing {

// The room a label, line edit, check box, push button (a WrappingButton's
// caption area) or combo box's edit field gives its text; a test failure and
// an empty rectangle for any other widget.
QRect textRoom(QWidget* widget);

// The flags the widget draws its text with (mnemonic, single line or wrap).
int drawFlags(QWidget* widget);

// The text as drawn: a WrappingButton's caption as it lays it out.
QString drawnText(QWidget* widget, const QString& text);

}  // namespace crepusk::testing
