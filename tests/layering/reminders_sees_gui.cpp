// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: what the reminders program links (crepusk-table's options
// and place, the platform) is Qt Core alone, so it runs without Qt Gui.
#include <QImage>
