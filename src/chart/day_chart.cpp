// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/day_chart.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <algorithm>

#include "chart/compass_text.h"
#include "solar/seasons.h"
#include "tables/table_text.h"
#include "tables/track_writer.h"

namespace crepusk {

namespace {

constexpr int kTrackStep = 5;
constexpr int kSolsticeStep = 10;

CivilDate solsticeDate(const TablePlace& place, int year, Season season, bool standardTime) {
    const double jd = seasonJulianDay(year, season);
    const auto utc = static_cast<std::int64_t>((jd - 2440587.5) * kSecondsPerDay);
    return clockAt(place, utc, standardTime).date;
}

QString degreesText(double degrees) {
    return QString::fromStdString(fixedText(degrees, 1));
}

}  // namespace

DayChart dayChart(const TablePlace& place, CivilDate date, std::optional<std::int64_t> nowUtc,
                  bool standardTime) {
    DayChart chart;
    chart.date = clampedDate(date);
    chart.standardTime = standardTime;
    chart.timeline = dayTimeline(place, chart.date, standardTime);
    chart.title = dayChartTitle(place.name, chart.date).toStdString();
    TrackOptions options{Body::Sun, kTrackStep, chart.objectHeight, standardTime};
    chart.sun = dayTrack(place, chart.date, options);
    options.body = Body::Moon;
    chart.moon = dayTrack(place, chart.date, options);
    options.body = Body::Sun;
    options.stepMinutes = kSolsticeStep;
    chart.juneSolstice = dayTrack(
        place, solsticeDate(place, chart.date.year, Season::JuneSolstice, standardTime), options);
    chart.decemberSolstice = dayTrack(
        place, solsticeDate(place, chart.date.year, Season::DecemberSolstice, standardTime),
        options);
    if (nowUtc && *nowUtc >= chart.timeline.startUtc && *nowUtc < chart.timeline.endUtc) {
        chart.now = nowUtc;
    }
    return chart;
}

double chartMinute(const DayChart& chart, std::int64_t utcSeconds) {
    return static_cast<double>(utcSeconds - chart.timeline.startUtc) / 60.0;
}

double chartLength(const DayChart& chart) {
    return static_cast<double>(chart.timeline.endUtc - chart.timeline.startUtc) / 60.0;
}

int chartClockMinute(const DayChart& chart, std::int64_t utcSeconds) {
    const std::int64_t local = utcSeconds + std::int64_t{chart.timeline.offsetAt(utcSeconds)} * 60;
    return static_cast<int>((local - epochDayOf(local) * kSecondsPerDay) / 60);
}

QString chartClockText(const DayChart& chart, std::int64_t utcSeconds) {
    const int minute = chartClockMinute(chart, utcSeconds);
    return chart.clock ? chart.clock(minute) : QString::fromStdString(clockText(minute));
}

QString dayChartTitle(const std::string& placeName, CivilDate date) {
    const QDate day(date.year, date.month, date.day);
    //: The date in the day pictures' titles, as a QDate format ("d MMMM yyyy":
    //: 21 December 2026); the month's name is the language's.
    const QString format = QCoreApplication::translate("crepusk::DayChart", "d MMMM yyyy");
    //: The day pictures' title: %1 the place, %2 the date.
    return QCoreApplication::translate("crepusk::DayChart", "%1, %2")
        .arg(QString::fromStdString(placeName), QLocale().toString(day, format));
}

const TrackRow* sunEvent(const DayChart& chart, TrackMark mark) {
    const auto found = std::find_if(chart.sun.begin(), chart.sun.end(),
                                    [mark](const TrackRow& row) { return row.mark == mark; });
    return found == chart.sun.end() ? nullptr : &*found;
}

QString daySummaryText(const DayChart& chart) {
    QStringList sentences;
    sentences << QString::fromStdString(chart.title) + ".";
    // The transit, or on a day without one the highest row.
    auto highest = std::find_if(chart.sun.begin(), chart.sun.end(),
                                [](const TrackRow& row) { return row.mark == TrackMark::Transit; });
    if (highest == chart.sun.end()) {
        highest = std::max_element(chart.sun.begin(), chart.sun.end(),
                                   [](const TrackRow& a, const TrackRow& b) {
                                       return a.position.altitude < b.position.altitude;
                                   });
    }
    if (highest != chart.sun.end()) {
        //: %1 a clock time, %2 an altitude in degrees.
        sentences << QCoreApplication::translate(
                         "crepusk::DayChart",
                         "The sun stands highest at %1, %2\u00b0 above the horizon.")
                         .arg(chartClockText(chart, highest->utcSeconds),
                              degreesText(highest->position.altitude));
    }
    const TrackRow* rise = sunEvent(chart, TrackMark::Rise);
    const TrackRow* set = sunEvent(chart, TrackMark::Set);
    const auto point = [](const TrackRow& row) { return compassPointText(row.position.azimuth); };
    if (rise) {
        //: %1 a clock time, %2 an azimuth in degrees, %3 a compass point such as ESE.
        sentences << QCoreApplication::translate("crepusk::DayChart",
                                                 "It rises at %1 at azimuth %2\u00b0 (%3).")
                         .arg(chartClockText(chart, rise->utcSeconds),
                              degreesText(rise->position.azimuth), point(*rise));
    }
    if (set) {
        sentences << QCoreApplication::translate("crepusk::DayChart",
                                                 "It sets at %1 at azimuth %2\u00b0 (%3).")
                         .arg(chartClockText(chart, set->utcSeconds),
                              degreesText(set->position.azimuth), point(*set));
    }
    if (rise && set && set->utcSeconds > rise->utcSeconds) {
        const auto minutes = static_cast<int>((set->utcSeconds - rise->utcSeconds) / 60);
        //: %1 hours and %2 minutes of daylight.
        sentences << QCoreApplication::translate("crepusk::DayChart",
                                                 "The day is %1 h %2 min long.")
                         .arg(minutes / 60)
                         .arg(minutes % 60);
    } else if (!rise && !set && highest != chart.sun.end()) {
        sentences << (highest->position.altitude > 0
                          ? QCoreApplication::translate("crepusk::DayChart",
                                                        "The sun is up all day.")
                          : QCoreApplication::translate("crepusk::DayChart",
                                                        "The sun is down all day."));
    }
    return sentences.join(u' ');
}

}  // namespace crepusk
