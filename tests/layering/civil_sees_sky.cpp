// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: civil time knows nothing of the sky.
#include "sky/sky.h"
