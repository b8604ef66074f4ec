// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zone_dst_rule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

namespace crepusk {

namespace {

bool negativeSaving(const QTimeZone::OffsetData& period) {
    return period.atUtc.isValid() && period.daylightTimeOffset < 0;
}

// Whether the database's zone list (zone.tab: country code, coordinates, id
// and a comment, tab-separated) names the id. The zones the toolkit offers
// are the ids of that list, so an id listed there is one it knows; reading
// the list is much less work than the toolkit's own first answer, which
// builds its whole index of zones. Ids the list does not name are left to
// the toolkit.
bool listedZone(QByteArrayView id) {
    QFile list("/usr/share/zoneinfo/zone.tab");
    if (!list.exists()) list.setFileName("/usr/lib/zoneinfo/zone.tab");
    if (!list.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = list.readAll();
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) end = text.size();
        const QByteArrayView line = QByteArrayView(text).sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.front() == '#') continue;
        const qsizetype afterCode = line.indexOf('\t');
        if (afterCode <= 0) continue;
        const qsizetype afterPlace = line.indexOf('\t', afterCode + 1);
        if (afterPlace < 0) continue;
        qsizetype afterId = line.indexOf('\t', afterPlace + 1);
        if (afterId < 0) afterId = line.size();
        if (line.sliced(afterPlace + 1, afterId - afterPlace - 1) == id) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<ZoneDaylightSavingRule> ZoneDaylightSavingRule::find(std::string_view zoneId) {
    const QByteArray id(zoneId.data(), static_cast<qsizetype>(zoneId.size()));
    if (id.isEmpty() || !(listedZone(id) || QTimeZone::isTimeZoneIdAvailable(id))) return nullptr;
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
