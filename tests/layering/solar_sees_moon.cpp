// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the sun does not see the moon.
#include "moon/moon_sky.h"
