// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the core does not see Qt.
#include <QString>
