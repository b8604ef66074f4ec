// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/year_chart.h"

#include <QCoreApplication>
#include <algorithm>

#include "chart/clock_basis_text.h"
#include "sky/sky.h"
#include "tables/table_text.h"

namespace crepusk {

namespace {

constexpr int kDayMinutes = 24 * 60;

struct Edge {
    RowEvent DayRow::*rising;
    RowEvent DayRow::*setting;
};

// The events that bound a band from below: the sun rises into it (or a
// brighter one) at the first and sets out of it at the second.
Edge edgeOf(SkyBand band) {
    switch (band) {
        case SkyBand::Astronomical:
            return {&DayRow::astronomicalDawn, &DayRow::astronomicalDusk};
        case SkyBand::Nautical:
            return {&DayRow::nauticalDawn, &DayRow::nauticalDusk};
        case SkyBand::Civil:
            return {&DayRow::civilDawn, &DayRow::civilDusk};
        case SkyBand::Day:
        case SkyBand::Night:
            break;
    }
    return {&DayRow::sunrise, &DayRow::sunset};
}

struct Crossing {
    int minute;
    bool rising;
};

const DayRow* rowAt(const YearChart& chart, int index) {
    if (index < 0) return chart.before ? &*chart.before : nullptr;
    if (index >= static_cast<int>(chart.rows.size())) return chart.after ? &*chart.after : nullptr;
    return &chart.rows[static_cast<std::size_t>(index)];
}

// The crossings of an edge that fall on the date of rows[index], in order.
std::vector<Crossing> crossingsOn(const YearChart& chart, int index, const Edge& edge) {
    std::vector<Crossing> found;
    for (int from = index - 1; from <= index + 1; ++from) {
        const DayRow* row = rowAt(chart, from);
        if (!row) continue;
        const std::pair<RowEvent DayRow::*, bool> events[] = {{edge.rising, true},
                                                              {edge.setting, false}};
        for (const auto& [member, rising] : events) {
            const RowEvent& event = row->*member;
            // A crossing whose day has the sun down all day at the other
            // event is no crossing: the table calls that day dark.
            const RowEvent& partner = row->*(rising ? edge.setting : edge.rising);
            if (event.kind == EventKind::Time && partner.kind != EventKind::SunDownAllDay &&
                from + event.dayOffset == index) {
                found.push_back({event.minuteOfDay, rising});
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Crossing& a, const Crossing& b) { return a.minute < b.minute; });
    return found;
}

// Whether the sun is above the edge all through a date on which it does not
// cross it.
bool aboveAllDay(const DayRow& row, const Edge& edge) {
    const RowEvent& rising = row.*edge.rising;
    const RowEvent& setting = row.*edge.setting;
    if (rising.kind == EventKind::SunUpAllDay || setting.kind == EventKind::SunUpAllDay) {
        return true;
    }
    if (rising.kind == EventKind::Time && setting.kind == EventKind::Time) {
        // Risen the day before, or setting the day after.
        return rising.dayOffset < 0 || setting.dayOffset > 0;
    }
    return false;
}

std::optional<int> firstCrossing(const YearChart& chart, int index, bool rising) {
    for (const Crossing& crossing : crossingsOn(chart, index, edgeOf(SkyBand::Day))) {
        if (crossing.rising == rising) return crossing.minute;
    }
    return std::nullopt;
}

}  // namespace

YearChart yearChart(const TablePlace& place, int year, std::optional<CivilDate> today,
                    bool standardTime) {
    TablePlace withNoon = place;
    withNoon.extras = true;
    YearChart chart;
    chart.year = year;
    const CivilDate first{year, 1, 1}, last{year, 12, 31};
    chart.rows = dayTable(withNoon, first, last, standardTime);
    // The years next to the first and the last that the calendar holds.
    if (year > 1) chart.before = dayRow(withNoon, previousDay(first), standardTime);
    if (year < 9999) chart.after = dayRow(withNoon, nextDay(last), standardTime);
    chart.title = printableText(place.name.empty() ? std::to_string(year)
                                                   : place.name + ", " + std::to_string(year));
    chart.method = place.sky ? std::string(place.sky->name()) : "almanac";
    const QString coordinates = QString::fromStdString(coordinatesText(place));
    const QString clock = clockBasisWords(clockBasisOf(place, standardTime));
    //: The year chart's second line: %1 the coordinates, %2 the clock.
    chart.subtitle =
        (chart.method == "precise"
             ? QCoreApplication::translate("crepusk::YearChart", "%1; %2; precise method")
             : QCoreApplication::translate("crepusk::YearChart", "%1; %2; almanac method"))
            .arg(coordinates, clock)
            .toStdString();
    if (today && today->year == year) chart.today = dayOfYear(*today) - 1;
    return chart;
}

QString yearChartHourText(const YearChart& chart, int hour) {
    if (chart.clock) return chart.clock(hour * 60);
    return QString("%1:00").arg(hour, 2, 10, QChar(u'0'));
}

std::vector<std::pair<int, int>> brighterThan(const YearChart& chart, int index, SkyBand band) {
    if (band == SkyBand::Night) return {{0, kDayMinutes}};
    const DayRow* row = rowAt(chart, index);
    if (!row) return {};
    const Edge edge = edgeOf(band);
    // A day that the sun does not cross the edge on is above or below it
    // throughout, whatever a neighbour's event says.
    if ((row->*edge.rising).kind != EventKind::Time &&
        (row->*edge.setting).kind != EventKind::Time) {
        return aboveAllDay(*row, edge) ? std::vector<std::pair<int, int>>{{0, kDayMinutes}}
                                       : std::vector<std::pair<int, int>>{};
    }
    const std::vector<Crossing> crossings = crossingsOn(chart, index, edge);
    std::vector<std::pair<int, int>> runs;
    // Above at midnight when the first crossing is a setting, or, without
    // any crossing, when the day is above all through.
    bool above = crossings.empty() ? aboveAllDay(*row, edge) : !crossings.front().rising;
    int from = 0;
    for (const Crossing& crossing : crossings) {
        if (crossing.rising == above) continue;  // a repeated rising or setting changes nothing
        if (above && crossing.minute > from) runs.emplace_back(from, crossing.minute);
        above = crossing.rising;
        from = crossing.minute;
    }
    if (above && from < kDayMinutes) runs.emplace_back(from, kDayMinutes);
    return runs;
}

SkyBand bandAt(const YearChart& chart, int index, int minute) {
    for (const SkyBand band :
         {SkyBand::Day, SkyBand::Civil, SkyBand::Nautical, SkyBand::Astronomical}) {
        for (const auto& [from, to] : brighterThan(chart, index, band)) {
            if (minute >= from && minute < to) return band;
        }
    }
    return SkyBand::Night;
}

std::optional<int> sunriseOn(const YearChart& chart, int index) {
    return firstCrossing(chart, index, true);
}

std::optional<int> sunsetOn(const YearChart& chart, int index) {
    return firstCrossing(chart, index, false);
}

YearSummary yearSummary(const YearChart& chart) {
    YearSummary summary;
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        const int index = static_cast<int>(i);
        if (const std::optional<int> length = dayLengthMinutes(chart.rows[i])) {
            if (!summary.longest || *length > summary.longest->second) {
                summary.longest = std::pair{index, *length};
            }
            if (!summary.shortest || *length < summary.shortest->second) {
                summary.shortest = std::pair{index, *length};
            }
        }
        const DayRow* previous = rowAt(chart, index - 1);
        if (previous && previous->daylightSaving != chart.rows[i].daylightSaving) {
            (chart.rows[i].daylightSaving ? summary.dstStarts : summary.dstEnds).push_back(index);
        }
    }
    return summary;
}

QString skyBandText(SkyBand band) {
    return QCoreApplication::translate("crepusk::YearChart", skyBandName(band));
}

const char* skyBandName(SkyBand band) {
    switch (band) {
        case SkyBand::Night:
            return QT_TRANSLATE_NOOP("crepusk::YearChart", "Night");
        case SkyBand::Astronomical:
            return QT_TRANSLATE_NOOP("crepusk::YearChart", "Astronomical twilight");
        case SkyBand::Nautical:
            return QT_TRANSLATE_NOOP("crepusk::YearChart", "Nautical twilight");
        case SkyBand::Civil:
            return QT_TRANSLATE_NOOP("crepusk::YearChart", "Civil twilight");
        case SkyBand::Day:
            break;
    }
    return QT_TRANSLATE_NOOP("crepusk::YearChart", "Daylight");
}

}  // namespace crepusk
