// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the chart links Qt Gui, not the widgets, so that
// crepusk-table draws it without them.
#include <QWidget>
