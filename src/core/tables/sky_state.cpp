// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/sky_state.h"

#include <array>
#include <vector>

#include "tables/moment.h"

namespace crepusk {

namespace {

struct Band {
    SkyState state;
    std::string_view name;
    RowEvent DayRow::*rising;  // the crossing that ends the band below
    RowEvent DayRow::*setting;
};

// From the highest band down; night has no crossing of its own.
constexpr std::array<Band, 5> kBands = {{
    {SkyState::Day, "day", &DayRow::sunrise, &DayRow::sunset},
    {SkyState::Civil, "civil", &DayRow::civilDawn, &DayRow::civilDusk},
    {SkyState::Nautical, "nautical", &DayRow::nauticalDawn, &DayRow::nauticalDusk},
    {SkyState::Astronomical, "astronomical", &DayRow::astronomicalDawn, &DayRow::astronomicalDusk},
    {SkyState::Night, "night", nullptr, nullptr},
}};

// Whether the event of row is a crossing of the band's edge: a time, on a
// day that does not also have the sun below the edge all day at its other
// event (the table, as the chart, calls such a day dark).
bool crossesAt(const DayRow& row, const Band& band, bool rising) {
    const RowEvent& event = row.*(rising ? band.rising : band.setting);
    const RowEvent& partner = row.*(rising ? band.setting : band.rising);
    return event.kind == EventKind::Time && partner.kind != EventKind::SunDownAllDay;
}

// The sun's side of the band's lower edge all day on row, when the row has
// no crossing of it and stays on one side.
std::optional<bool> allDayAbove(const DayRow& row, const Band& band) {
    if (crossesAt(row, band, true) || crossesAt(row, band, false)) return std::nullopt;
    const EventKind rising = (row.*band.rising).kind;
    const EventKind setting = (row.*band.setting).kind;
    if (rising == EventKind::SunUpAllDay || setting == EventKind::SunUpAllDay) return true;
    if (rising == EventKind::SunDownAllDay || setting == EventKind::SunDownAllDay) return false;
    return std::nullopt;
}

// Whether the sun is above the band's lower edge at utcSeconds. A day that
// stays on one side all day (rows[today], today's) says so. Else the latest
// crossing of the edge before then decides, unless a polar day or night came
// after it: then the next crossing does (a rising means the sun is below
// until it), and without one the latest such day.
bool above(const std::vector<DayRow>& rows, std::size_t today, const Band& band,
           std::int64_t utcSeconds) {
    if (const std::optional<bool> side = allDayAbove(rows[today], band)) return *side;
    std::optional<std::int64_t> latest, next;
    std::size_t latestRow = 0;
    bool rose = false, nextRises = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (bool rising : {true, false}) {
            if (!crossesAt(rows[i], band, rising)) continue;
            const RowEvent& event = rows[i].*(rising ? band.rising : band.setting);
            const std::int64_t at = eventUtcSeconds(rows[i], event);
            if (at <= utcSeconds && (!latest || at >= *latest)) {
                latest = at;
                latestRow = i;
                rose = rising;
            }
            if (at > utcSeconds && (!next || at < *next)) {
                next = at;
                nextRises = rising;
            }
        }
    }
    // The latest polar day or night after that crossing, before today.
    std::optional<bool> polar;
    const std::size_t first = latest ? latestRow + 1 : 0;
    for (std::size_t i = today; i-- > first && !polar;) polar = allDayAbove(rows[i], band);
    if (!polar && latest) return rose;
    if (next) return !nextRises;
    return polar.value_or(false);
}

}  // namespace

std::string_view skyStateName(SkyState state) {
    for (const Band& band : kBands) {
        if (band.state == state) return band.name;
    }
    return {};
}

std::optional<SkyState> skyStateNamed(std::string_view name) {
    for (const Band& band : kBands) {
        if (band.name == name) return band.state;
    }
    return std::nullopt;
}

SkyState skyStateAt(const TablePlace& place, std::int64_t utcSeconds, bool standardTime) {
    const std::int64_t day =
        epochDayOf(utcSeconds + std::int64_t{utcOffsetAt(place, utcSeconds, standardTime)} * 60);
    const std::vector<DayRow> rows =
        dayTable(place, dateOfDaysSinceEpoch(day - 3), dateOfDaysSinceEpoch(day + 1), standardTime);
    const std::size_t today = rows.size() > 3 ? 3 : rows.size() - 1;
    for (const Band& band : kBands) {
        if (!band.rising || above(rows, today, band, utcSeconds)) return band.state;
    }
    return SkyState::Night;
}

}  // namespace crepusk
