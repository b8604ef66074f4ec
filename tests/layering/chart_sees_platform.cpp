// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the chart paints; it does not see the files.
#include "platform/file_io.h"
