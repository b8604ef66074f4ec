// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: what the bodies share knows no body.
#include "solar/engine.h"
