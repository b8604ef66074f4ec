// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A place's own daylight-saving rule, read from the system's time-zone
// database (Debian's tzdata, through QTimeZone). Qt Core only, so that the
// window program and the command-line programs share it.

#include <QTimeZone>
#include <memory>
#include <string>
#include <string_view>

#include "civil/dst_rule.h"

namespace crepusk {

class ZoneDaylightSavingRule final : public DaylightSavingRule {
public:
    // The rule of the zone with this id, for every id the database on this
    // machine holds a zone for: canonical ("Europe/Amsterdam"), links, which
    // take their target's rules ("US/Eastern", "Europe/Kiev"), "Etc/GMT+5",
    // "CET", "EST5EDT". nullptr for an id it does not hold, an empty one, a
    // rule text that is no id ("EST5EDT,M3.2.0,M11.1.0") and a path that
    // would lead out of the database's folder ("../../etc/passwd").
    static std::unique_ptr<ZoneDaylightSavingRule> find(std::string_view zoneId);

    // A day is on summer time when, at local noon, the zone keeps a positive
    // saving, or keeps no saving while its next change is to a negative one:
    // zones such as Europe/Dublin write their winter time as a negative
    // saving, so their summer is their standard time. Days the database does
    // not cover take the zone's rule as the database extends it.
    bool inForce(CivilDate date) const override;
    // The zone id, as given.
    std::string name() const override;

private:
    ZoneDaylightSavingRule(QTimeZone zone, std::string id);

    QTimeZone m_zone;
    std::string m_id;
};

}  // namespace crepusk
