#pragma once

// Accessibility for drop-down lists that carry an accessible name. On some
// platforms Qt reports a combo box's current entry as its name; screen readers
// and desktop automation then cannot find the list by what it is for. Lists
// with an accessible name report that name, and their current entry as value.

namespace crepusk {

// Installs the accessible-interface factory once per process.
void installNamedComboAccessible();

}  // namespace crepusk
