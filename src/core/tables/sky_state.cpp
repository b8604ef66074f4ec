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

bool above(const std::vector<DayRow>& rows, const DayRow& today, const Band& band,
           std::int64_t utcSeconds) {
    std::optional<std::int64_t> latest;
    bool rose = false;
    for (const DayRow& row : rows) {
        for (bool rising : {true, false}) {
            const RowEvent& event = row.*(rising ? band.rising : band.setting);
            if (event.kind != EventKind::Time) continue;
            const std::int64_t at = eventUtcSeconds(row, event);
            if (at <= utcSeconds && (!latest || at >= *latest)) {
                latest = at;
                rose = rising;
            }
        }
    }
    if (latest) return rose;
    return (today.*band.rising).kind == EventKind::SunUpAllDay ||
           (today.*band.setting).kind == EventKind::SunUpAllDay;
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
    const DayRow& today = rows.size() > 3 ? rows[3] : rows.back();
    for (const Band& band : kBands) {
        if (!band.rising || above(rows, today, band, utcSeconds)) return band.state;
    }
    return SkyState::Night;
}

}  // namespace crepusk
