// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the city file format stands alone.
#include "civil/zone_table.h"
