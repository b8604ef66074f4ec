// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/place_listing.h"

#include <QStringList>
#include <array>

#include "platform/found_place.h"
#include "tables/csv_writer.h"
#include "tables/json_writer.h"
#include "tables/table_text.h"

namespace crepusk {

namespace {

// A field of the text listing: a TAB becomes a blank, another control
// character "?".
QString field(std::string text) {
    // TABs become blanks first so they cannot split the TAB-separated fields; printableText then
    // deals with the other control characters.
    for (char& c : text) {
        if (c == '\t') c = ' ';
    }
    return QString::fromStdString(printableText(text));
}

QString typed(const std::string& degrees, const std::string& minutes,
              const std::string& direction) {
    // Degrees go through toInt and back, dropping leading zeros: degrees "005", minutes "12" and
    // "N" give "5.12N"; the minutes stay as given.
    return QString("%1.%2%3").arg(QString::number(QString::fromStdString(degrees).toInt()),
                                  QString::fromStdString(minutes),
                                  QString::fromStdString(direction));
}

constexpr std::size_t kFields = 6;
// One order serves the CSV header, the JSON keys and fieldsOf; a change to one needs the same
// change in fieldsOf.
constexpr std::array<const char*, kFields> kKeys = {"name",     "state",     "country",
                                                    "latitude", "longitude", "zone_id"};

// The fields of a place, in the order of kKeys, as the gazetteer has them.
std::array<std::string, kFields> fieldsOf(const GazetteerRecord& place) {
    // The year only decides the zone's offsets, which the listing does not show.
    const CityRecord record = foundPlaceOf(place, 2000).record;
    // Name, state, country and zone come straight from the gazetteer record; the coordinates come
    // from the CityRecord that foundPlaceOf builds.
    return {place.name,
            place.state,
            place.country,
            typed(record.latDeg, record.latMin, record.latDir).toStdString(),
            typed(record.longDeg, record.longMin, record.longDir).toStdString(),
            place.zoneId};
}

std::string listingCsv(const std::vector<GazetteerRecord>& places) {
    std::string out;
    // The header keys need no quoting; each line ends in CRLF, as RFC 4180 asks.
    for (std::size_t i = 0; i < kFields; ++i) out += (i ? "," : "") + std::string(kKeys[i]);
    out += "\r\n";
    // An empty list gives the header line alone.
    for (const GazetteerRecord& place : places) {
        const std::array<std::string, kFields> fields = fieldsOf(place);
        // Each value goes through csvField, so commas and quotes in names are quoted as CSV
        // requires.
        for (std::size_t i = 0; i < kFields; ++i) out += (i ? "," : "") + csvField(fields[i]);
        out += "\r\n";
    }
    return out;
}

std::string listingJson(const std::vector<GazetteerRecord>& places) {
    // An empty list gives "[]\n" on one line rather than brackets on two.
    if (places.empty()) return "[]\n";
    std::string out = "[";
    for (std::size_t p = 0; p < places.size(); ++p) {
        const std::array<std::string, kFields> fields = fieldsOf(places[p]);
        // Each object sits on its own line, indented two spaces, with the comma ending the line
        // before: two places give "[\n  {...},\n  {...}\n]\n".
        out += p ? ",\n  {" : "\n  {";
        for (std::size_t i = 0; i < kFields; ++i) {
            // Keys and values both go through jsonString.
            out += (i ? ", " : "") + jsonString(kKeys[i]) + ": " + jsonString(fields[i]);
        }
        out += "}";
    }
    return out + "\n]\n";
}

}  // namespace

QString placeListing(const std::vector<GazetteerRecord>& places) {
    QString text;
    for (const GazetteerRecord& place : places) {
        QStringList line;
        // Each value goes through field, so a TAB inside a name cannot add a column.
        for (const std::string& value : fieldsOf(place)) line << field(value);
        // An empty list gives an empty text.
        text += line.join(u'\t') + u'\n';
    }
    return text;
}

std::string placeListing(const std::vector<GazetteerRecord>& places, TableFormat format) {
    // Any format other than Csv and Json, ics and the pictures included, gets the text listing.
    if (format == TableFormat::Csv) return listingCsv(places);
    if (format == TableFormat::Json) return listingJson(places);
    return placeListing(places).toStdString();
}

QString placeSummary(const GazetteerRecord& place) {
    // The name always comes first; state and country follow only when not empty, so a place with
    // no state gives "Utrecht, Netherlands (Europe/Amsterdam)".
    QStringList parts{QString::fromStdString(place.name)};
    for (const std::string* part : {&place.state, &place.country}) {
        if (!part->empty()) parts << QString::fromStdString(*part);
    }
    return parts.join(", ") + " (" + QString::fromStdString(place.zoneId) + ")";
}

}  // namespace crepusk
