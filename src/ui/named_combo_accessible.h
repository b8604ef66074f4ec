// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Accessibility for drop-down lists that carry an accessible name. On some
// platforms Qt reports a combo box's current entry as its name; screen readers
// and desktop automation then cannot find the list by what it is for. Lists
// with an accessible name report that name, and their current entry as value.

class QComboBox;

namespace crepusk {

// Installs the accessible-interface factory once per process.
void installNamedComboAccessible();

// Keeps the entry shown by combo selected in its list, so that assistive
// technology sees which entry is current without opening the list.
void keepListSelectionOnCurrentEntry(QComboBox* combo);

}  // namespace crepusk
