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

// Whether the sun is above the band's lower edge at utcSeconds: by the latest
// crossing of the edge before then, unless a day after that crossing's, up to
// today (rows[today]), has the sun on one side of the edge all day; the
// latest such day decides.
bool above(const std::vector<DayRow>& rows, std::size_t today, const Band& band,
           std::int64_t utcSeconds) {
    std::optional<std::int64_t> latest;
    std::size_t latestRow = 0;
    bool rose = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (bool rising : {true, false}) {
            const RowEvent& event = rows[i].*(rising ? band.rising : band.setting);
            if (event.kind != EventKind::Time) continue;
            const std::int64_t at = eventUtcSeconds(rows[i], event);
            if (at <= utcSeconds && (!latest || at >= *latest)) {
                latest = at;
                latestRow = i;
                rose = rising;
            }
        }
    }
    const std::size_t first = latest ? latestRow + 1 : 0;
    for (std::size_t i = today + 1; i-- > first;) {
        const EventKind rising = (rows[i].*band.rising).kind;
        const EventKind setting = (rows[i].*band.setting).kind;
        if (rising == EventKind::SunUpAllDay || setting == EventKind::SunUpAllDay) return true;
        if (rising != EventKind::Time && setting != EventKind::Time &&
            (rising == EventKind::SunDownAllDay || setting == EventKind::SunDownAllDay)) {
            return false;
        }
    }
    return latest && rose;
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
