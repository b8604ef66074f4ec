// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zone_dst_rule.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <string>

#include "civil/zone_id.h"

namespace crepusk {

namespace {

bool negativeSaving(const QTimeZone::OffsetData& period) {
    return period.atUtc.isValid() && period.daylightTimeOffset < 0;
}

// Whether the database holds a zone file for id: a file, or a link to one,
// that starts as every compiled zone does ("TZif"). Its tables (zone.tab,
// iso3166.tab), its folders and texts that only read as a rule ("EST5",
// which the toolkit would take as one) are no zones of the database. The
// first of the folders the toolkit reads zones from that holds the id
// decides.
bool databaseHasZone(std::string_view id) {
    for (const char* folder :
         {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/", "/usr/share/lib/zoneinfo/"}) {
        const std::string path = folder + std::string(id);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) continue;
        char magic[4] = {};
        const bool zone =
            ::read(fd, magic, sizeof magic) == 4 && std::string_view(magic, sizeof magic) == "TZif";
        ::close(fd);
        return zone;
    }
    return false;
}

}  // namespace

std::unique_ptr<ZoneDaylightSavingRule> ZoneDaylightSavingRule::find(std::string_view zoneId) {
    const QByteArray id(zoneId.data(), static_cast<qsizetype>(zoneId.size()));
    if (!hasZoneIdForm(zoneId) || !databaseHasZone(zoneId)) return nullptr;
    QTimeZone zone(id);
    if (!zone.isValid()) return nullptr;
    return std::unique_ptr<ZoneDaylightSavingRule>(
        new ZoneDaylightSavingRule(std::move(zone), std::string(zoneId)));
}

ZoneDaylightSavingRule::ZoneDaylightSavingRule(QTimeZone zone, std::string id)
    : m_zone(std::move(zone)), m_id(std::move(id)) {}

bool ZoneDaylightSavingRule::inForce(CivilDate date) const {
    const QDate day(date.year, date.month, date.day);
    if (!day.isValid()) return false;
    const QDateTime noon(day, QTime(12, 0), m_zone);
    if (!noon.isValid()) return false;
    const int saving = m_zone.daylightTimeOffset(noon);
    if (saving != 0) return saving > 0;
    // Standard time that gives way to a negative saving is the summer of
    // such a zone; standard time with no negative saving ahead is not.
    return m_zone.hasTransitions() && negativeSaving(m_zone.nextTransition(noon));
}

std::string ZoneDaylightSavingRule::name() const {
    return m_id;
}

}  // namespace crepusk
