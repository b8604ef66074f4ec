// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the command-line program does not see the widgets.
#include "ui/fonts.h"
