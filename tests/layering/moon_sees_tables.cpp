// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the moon does not see the tables.
#include "tables/day_table.h"
