// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil/dst_rule.h"

#include "civil/dst_window.h"

namespace crepusk {

// Holds no state; the answer comes from the window of the date's own year.
bool UsDaylightSavingRule::inForce(CivilDate date) const {
    return isUsDaylightSaving(date);
}

std::string UsDaylightSavingRule::name() const {
    return "the United States";
}

}  // namespace crepusk
