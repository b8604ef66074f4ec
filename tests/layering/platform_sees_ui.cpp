// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the Qt Core library does not see the widgets.
#include "ui/location_form.h"
