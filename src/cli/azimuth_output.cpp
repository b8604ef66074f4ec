// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/azimuth_output.h"

#include <QCoreApplication>

#include "cli/table_clock.h"
#include "cli/table_text.h"
#include "tables/azimuth_writer.h"
#include "tables/table_text.h"

namespace crepusk {

namespace {

QString degrees(double value) {
    return QString::fromStdString(azimuthDegreesText(value));
}

// "at azimuth 299.00° ± 1.00°", or "toward 40.7484° N, 73.9857° W (bearing
// 299.12°, 4.3 km) ± 1.00°".
QString targetText(const AzimuthHeading& heading) {
    // With --toward, query.azimuthDeg already holds the bearing that azimuthOutput computed, so %2
    // of the second sentence shows that bearing rather than a value the user typed.
    const AzimuthQuery& query = heading.query;
    if (!heading.toward) {
        //: Where a search looks: %1 an azimuth, %2 the tolerance either side (degrees).
        return TableText::tr("at azimuth %1 ± %2")
            .arg(degrees(query.azimuthDeg), degrees(query.toleranceDeg));
    }
    //: Where a search looks: %1 a point, %2 the bearing to it, %3 its distance in km,
    //: %4 the tolerance either side (degrees).
    return TableText::tr("toward %1 (bearing %2, %3 km) ± %4")
        .arg(QString::fromStdString(earthPointText(heading.toward->point)),
             degrees(query.azimuthDeg), QString::number(heading.toward->distanceKm, 'f', 1),
             degrees(query.toleranceDeg));
}

// The note of a search without a match, one sentence for each body and
// event: "no day from 2027-01-01 to 2027-12-31 on which the sun sets at
// azimuth 299.00° ± 1.00°".
QString noDayText(const AzimuthHeading& heading) {
    const AzimuthQuery& query = heading.query;
    const bool moon = query.body == Body::Moon;
    // QT_TRANSLATE_NOOP only marks each sentence for extraction and yields the English source
    // text; the translation happens later, once the sentence is chosen, so the switches can pick
    // among twelve sentences without translating any of them.
    const char* text = nullptr;
    // %1 and %2 days (YYYY-MM-DD), %3 where (targetText); with an altitude
    // %3 the altitude and %4 where.
    if (!query.altitudeDeg) {
        // Without --altitude the event is a rise, a set, or either, worded separately for the sun
        // and the moon.
        switch (query.event) {
            case CrossingChoice::Rise:
                //: %1 and %2 days (YYYY-MM-DD); %3 where ("at azimuth 299.00° ± 1.00°").
                text = moon ? QT_TRANSLATE_NOOP("TableText",
                                                "no day from %1 to %2 on which the moon rises %3")
                            : QT_TRANSLATE_NOOP("TableText",
                                                "no day from %1 to %2 on which the sun rises %3");
                break;
            case CrossingChoice::Set:
                text = moon ? QT_TRANSLATE_NOOP("TableText",
                                                "no day from %1 to %2 on which the moon sets %3")
                            : QT_TRANSLATE_NOOP("TableText",
                                                "no day from %1 to %2 on which the sun sets %3");
                break;
            case CrossingChoice::Any:
                text = moon ? QT_TRANSLATE_NOOP(
                                  "TableText",
                                  "no day from %1 to %2 on which the moon rises or sets %3")
                            : QT_TRANSLATE_NOOP(
                                  "TableText",
                                  "no day from %1 to %2 on which the sun rises or sets %3");
                break;
        }
    } else {
        // With --altitude the body climbs, sinks or crosses through that height, so each sentence
        // has one more placeholder.
        switch (query.event) {
            case CrossingChoice::Rise:
                //: %1 and %2 days (YYYY-MM-DD); %3 an altitude ("10.00°"); %4 where
                //: ("at azimuth 99.00° ± 1.00°").
                text = moon ? QT_TRANSLATE_NOOP(
                                  "TableText",
                                  "no day from %1 to %2 on which the moon climbs through %3 %4")
                            : QT_TRANSLATE_NOOP(
                                  "TableText",
                                  "no day from %1 to %2 on which the sun climbs through %3 %4");
                break;
            case CrossingChoice::Set:
                text = moon ? QT_TRANSLATE_NOOP(
                                  "TableText",
                                  "no day from %1 to %2 on which the moon sinks through %3 %4")
                            : QT_TRANSLATE_NOOP(
                                  "TableText",
                                  "no day from %1 to %2 on which the sun sinks through %3 %4");
                break;
            case CrossingChoice::Any:
                text = moon ? QT_TRANSLATE_NOOP(
                                  "TableText",
                                  "no day from %1 to %2 on which the moon crosses through %3 %4")
                            : QT_TRANSLATE_NOOP(
                                  "TableText",
                                  "no day from %1 to %2 on which the sun crosses through %3 %4");
                break;
        }
    }
    const QString first = QString::fromStdString(isoDate(query.first));
    const QString last = QString::fromStdString(isoDate(query.last));
    // The same "TableText" context as the marks above, or the lookup would find no translation.
    const QString sentence = QCoreApplication::translate("TableText", text);
    // A single multi-argument arg fills %1 to %3 (or %4) in one pass, so a "%" inside a date,
    // altitude or target text cannot be taken for another placeholder.
    if (!query.altitudeDeg) return sentence.arg(first, last, targetText(heading));
    return sentence.arg(first, last, degrees(*query.altitudeDeg), targetText(heading));
}

}  // namespace

// With --toward, the query's azimuth is first replaced by the initial bearing from the place to
// the given point, and only then is the search run and written out.
AzimuthOutput azimuthOutput(const TableOptions& options, const TablePlace& place) {
    AzimuthOutput out;
    // The heading starts with the options' own azimuth query and no target point; the text clock
    // is used only by the text writer.
    AzimuthHeading heading{&place, options.azimuth, std::nullopt, textClockOf(options)};
    if (options.toward) {
        const GeoPoint here = geoPointOf(place);
        // The place is turned into the same latitude and east-positive longitude form that
        // readEarthPoint gives for --toward, so both points of the bearing share one convention.
        const EarthPoint from{here.latitudeDeg, here.longitudeEastDeg};
        const std::optional<double> bearing = initialBearingDeg(from, *options.toward);
        // No bearing means the point is the place itself or its antipode; out.text and out.note
        // then stay empty, and only out.usage is set.
        if (!bearing) {
            out.usage = TableText::tr(
                            "--toward %1,%2 is the place itself or its antipode: no one "
                            "direction leads there")
                            .arg(options.toward->latitudeDeg)
                            .arg(options.toward->longitudeEastDeg);
            return out;
        }
        heading.query.azimuthDeg = *bearing;
        // The distance is kept for the heading, whose text shows it beside the bearing.
        heading.toward = AzimuthToward{*options.toward, greatCircleKm(from, *options.toward)};
    }
    const std::vector<AzimuthMatch> matches = findAzimuthDates(place, heading.query);
    // A search without a match still writes its table (empty), and the note goes with it.
    if (matches.empty()) out.note = noDayText(heading);
    // The CSV and JSON writers get only the query, so the --toward point and its distance reach
    // only the text writer.
    switch (options.format) {
        case TableFormat::Csv:
            out.text = writeAzimuthCsv(heading.query, matches);
            break;
        case TableFormat::Json:
            out.text = writeAzimuthJson(heading.query, matches);
            break;
        // Every other format, the plain text table included, is written as text.
        default:
            out.text = writeAzimuthText(heading, matches);
            break;
    }
    return out;
}

}  // namespace crepusk
