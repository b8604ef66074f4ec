// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/place_listing.h"

#include <QStringList>

#include "platform/found_place.h"

namespace crepusk {

namespace {

QString field(const std::string& text) {
    return QString::fromStdString(text).replace(u'\t', u' ');
}

QString typed(const std::string& degrees, const std::string& minutes,
              const std::string& direction) {
    return QString("%1.%2%3")
        .arg(QString::fromStdString(degrees).toInt())
        .arg(QString::fromStdString(minutes), QString::fromStdString(direction));
}

}  // namespace

QString placeListing(const std::vector<GazetteerRecord>& places) {
    QString text;
    for (const GazetteerRecord& place : places) {
        // The year only decides the zone's offsets, which the listing does not show.
        const CityRecord record = foundPlaceOf(place, 2000).record;
        text += QStringList{field(place.name),
                            field(place.state),
                            field(place.country),
                            typed(record.latDeg, record.latMin, record.latDir),
                            typed(record.longDeg, record.longMin, record.longDir),
                            field(place.zoneId)}
                    .join(u'\t') +
                u'\n';
    }
    return text;
}

QString placeSummary(const GazetteerRecord& place) {
    QStringList parts{QString::fromStdString(place.name)};
    for (const std::string* part : {&place.state, &place.country}) {
        if (!part->empty()) parts << QString::fromStdString(*part);
    }
    return parts.join(", ") + " (" + QString::fromStdString(place.zoneId) + ")";
}

}  // namespace crepusk
