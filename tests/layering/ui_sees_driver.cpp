// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the widgets library does not see the driver.
#include "app/calcs.h"
