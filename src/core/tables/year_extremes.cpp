// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/year_extremes.h"

#include <array>
#include <cmath>
#include <optional>

#include "tables/table_text.h"

namespace crepusk {

namespace {

// The order matches the indices of records in yearExtremes and the order of the returned list.
constexpr std::array<Extreme, 6> kExtremes = {Extreme::EarliestSunrise, Extreme::LatestSunrise,
                                              Extreme::EarliestSunset,  Extreme::LatestSunset,
                                              Extreme::LongestDay,      Extreme::ShortestDay};

// The best value so far of one record and the row holding it.
struct Record {
    // True makes the record keep the largest value; false keeps the smallest.
    bool highest = false;
    std::optional<std::size_t> row;
    double value = 0;

    // Non-finite candidates are ignored. The comparison is strict, so on an exact tie the earlier
    // index stays: 300.2 at row 10 and again at row 40 keeps row 10.
    void offer(std::size_t index, double candidate) {
        if (!std::isfinite(candidate)) return;
        if (!row || (highest ? candidate > value : candidate < value)) {
            row = index;
            value = candidate;
        }
    }
};

// True only when both sunrise and sunset are of kind.
bool allDay(const DayRow& row, EventKind kind) {
    return row.sunrise.kind == kind && row.sunset.kind == kind;
}

}  // namespace

std::string_view extremeText(Extreme extreme) {
    switch (extreme) {
        case Extreme::EarliestSunrise:
            return "earliest sunrise";
        case Extreme::LatestSunrise:
            return "latest sunrise";
        case Extreme::EarliestSunset:
            return "earliest sunset";
        case Extreme::LatestSunset:
            return "latest sunset";
        case Extreme::LongestDay:
            return "longest day";
        case Extreme::ShortestDay:
            break;
    }
    return "shortest day";
}

std::vector<ExtremeDay> yearExtremes(const TablePlace& place, std::span<const DayRow> rows) {
    // Crossings are found at the place's sunrise altitude, so the records use unrounded minutes.
    const double altitude = sunriseAltitudeOf(place);
    std::array<Record, 6> records;
    // Indices 1, 3 and 4 are the latest sunrise, latest sunset and longest day.
    records[1].highest = records[3].highest = records[4].highest = true;
    bool upAllDay = false, downAllDay = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The polar flags are set before the skip below, so a polar day counts even though it
        // offers no values.
        upAllDay = upAllDay || allDay(rows[i], EventKind::SunUpAllDay);
        downAllDay = downAllDay || allDay(rows[i], EventKind::SunDownAllDay);
        if (rows[i].sunrise.kind != EventKind::Time || rows[i].sunset.kind != EventKind::Time) {
            continue;
        }
        // A SkyDay is built only for days with both times; the true or false argument picks the
        // rising or the setting crossing.
        const std::unique_ptr<SkyDay> day = skyDayOf(place, rows[i]);
        const double rise = day->crossingMinute(altitude, true);
        const double set = day->crossingMinute(altitude, false);
        const double length = exactDayLength(*day, altitude);
        // Each value goes to both its earliest and its latest record, and day length to both
        // longest and shortest.
        for (const auto& [record, value] :
             {std::pair{0, rise}, {1, rise}, {2, set}, {3, set}, {4, length}, {5, length}}) {
            records[static_cast<std::size_t>(record)].offer(i, value);
        }
    }
    std::vector<ExtremeDay> extremes;
    for (std::size_t k = 0; k < kExtremes.size(); ++k) {
        // A record with no eligible day is left out of the list.
        if (!records[k].row) continue;
        if (kExtremes[k] == Extreme::LongestDay && upAllDay) continue;
        if (kExtremes[k] == Extreme::ShortestDay && downAllDay) continue;
        extremes.push_back({kExtremes[k], *records[k].row});
    }
    return extremes;
}

// Several records on one day join with "; ", for example "latest sunset; longest day". Each row
// index must lie within rows.
void noteExtremes(std::span<DayRow> rows, const std::vector<ExtremeDay>& extremes) {
    for (const ExtremeDay& extreme : extremes) {
        std::string& note = rows[extreme.row].note;
        if (!note.empty()) note += "; ";
        note += extremeText(extreme.extreme);
    }
}

std::string extremesText(std::span<const DayRow> rows, const std::vector<ExtremeDay>& extremes,
                         const TextClock& clock) {
    // An event that is not a time leaves the value empty.
    const auto time = [&clock](const RowEvent& event) {
        return event.kind == EventKind::Time ? clock.text(event.minuteOfDay) : std::string();
    };
    std::string out;
    for (const ExtremeDay& extreme : extremes) {
        const DayRow& row = rows[extreme.row];
        std::string title(extremeText(extreme.extreme));
        // Capitalises the first letter with ASCII arithmetic; every extremeText starts with a
        // lowercase letter.
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
        // Pads the title to 19 cells so the dates line up. For example, "Longest day" is 11 cells
        // and gets 8 spaces; the longest title is 16.
        title.append(19 - title.size(), ' ');
        std::string value;
        switch (extreme.extreme) {
            case Extreme::EarliestSunrise:
            case Extreme::LatestSunrise:
                value = time(row.sunrise);
                break;
            case Extreme::EarliestSunset:
            case Extreme::LatestSunset:
                value = time(row.sunset);
                break;
            case Extreme::LongestDay:
            case Extreme::ShortestDay:
                // A day without a length text leaves the value empty.
                value = dayLengthText(row).value_or("");
                break;
        }
        out += title + isoDate(row.date) + "  " + value + "\n";
    }
    return out;
}

}  // namespace crepusk
