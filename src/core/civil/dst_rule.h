// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which days a place keeps daylight-saving time. The core knows the United
// States rule by era; other rules (a place's own, from a time-zone database)
// come in through this interface from outside the core.

#include <string>

#include "civil/civil_date.h"

namespace crepusk {

class DaylightSavingRule {
public:
    virtual ~DaylightSavingRule() = default;
    // True when the place's clocks are on daylight-saving (summer) time at
    // local noon of date. Defined for every CivilDate.
    virtual bool inForce(CivilDate date) const = 0;
    // What the rule follows, for messages: "the United States", or a zone id
    // such as "Europe/Amsterdam".
    virtual std::string name() const = 0;
};

// The United States rule of the date's year (dst_window.h).
class UsDaylightSavingRule final : public DaylightSavingRule {
public:
    bool inForce(CivilDate date) const override;
    std::string name() const override;
};

}  // namespace crepusk
