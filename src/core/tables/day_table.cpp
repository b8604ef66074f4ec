#include "tables/day_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solar/zone_table.h"

namespace crepusk {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr double kRadiansPerDegree = 0.0174533;

const UsDaylightSavingRule kUsRule;

CivilDate clamped(CivilDate date) {
    date.month = std::clamp(date.month, 1, 12);
    date.day = std::clamp(date.day, 1, daysInMonth(date.year, date.month));
    return date;
}

const DaylightSavingRule& ruleOf(const TablePlace& place) {
    return place.rule ? *place.rule : kUsRule;
}

bool dstInForce(const TablePlace& place, CivilDate date, bool standardTime) {
    if (standardTime) return false;
    switch (place.dst) {
        case DstMode::On:
            return true;
        case DstMode::Off:
            return false;
        case DstMode::Auto:
            break;
    }
    return ruleOf(place).inForce(date);
}

RowEvent rowEvent(const EnginePreparation& prep, bool rising, double cosZenith,
                  int solarNoonMinute) {
    const SunEvent event = sunEvent(prep, rising, cosZenith);
    RowEvent row{event.kind, event.minuteOfDay, 0};
    if (event.kind == EventKind::Time) {
        // Dawns lie within the twelve hours before solar noon, dusks within
        // the twelve hours after it; the target is the middle of that span.
        const int target = solarNoonMinute + (rising ? -360 : 360);
        row.dayOffset = static_cast<int>(
            std::lround(static_cast<double>(target - event.minuteOfDay) / kMinutesPerDay));
    }
    return row;
}

void addNote(std::string& note, std::string_view text) {
    if (note.find(text) != std::string::npos) return;
    if (!note.empty()) note += "; ";
    note += text;
}

void notePolarState(std::string& note, const RowEvent& event) {
    if (event.kind == EventKind::SunUpAllDay) addNote(note, "sun up all day");
    if (event.kind == EventKind::SunDownAllDay) addNote(note, "sun down all day");
}

DayRow computeRow(const TablePlace& place, CivilDate date, bool standardTime, bool dstToday,
                  bool dstYesterday, int standardOffset, double zoneOffset) {
    DayRow row;
    row.date = date;
    row.daylightSaving = dstToday;
    row.utcOffsetMinutes = standardOffset + (dstToday ? 60 : 0);

    const EnginePreparation prep =
        prepareEngine(place.longitude, place.latitude, zoneOffset,
                      dstToday ? std::int16_t{-1} : std::int16_t{0}, date);
    // Within half a turn of Greenwich; a longitude that is not a number counts as 0.
    double longitudeWest = std::remainder(prep.lambda / kRadiansPerDegree, 360.0);
    if (!std::isfinite(longitudeWest)) longitudeWest = 0;
    const int noon = static_cast<int>(std::lround(720 + 4 * longitudeWest)) + row.utcOffsetMinutes;

    row.sunrise = rowEvent(prep, true, kOfficialZenithCos, noon);
    row.sunset = rowEvent(prep, false, kOfficialZenithCos, noon);
    row.civilDawn = rowEvent(prep, true, kCivilZenithCos, noon);
    row.civilDusk = rowEvent(prep, false, kCivilZenithCos, noon);
    row.nauticalDawn = rowEvent(prep, true, kNauticalZenithCos, noon);
    row.nauticalDusk = rowEvent(prep, false, kNauticalZenithCos, noon);
    row.astronomicalDawn = rowEvent(prep, true, kAstronomicalZenithCos, noon);
    row.astronomicalDusk = rowEvent(prep, false, kAstronomicalZenithCos, noon);

    if (!standardTime && place.dst == DstMode::Auto) {
        if (dstToday && !dstYesterday) addNote(row.note, "daylight saving starts");
        if (!dstToday && dstYesterday) addNote(row.note, "daylight saving ends");
    }
    notePolarState(row.note, row.sunrise);
    notePolarState(row.note, row.sunset);
    return row;
}

}  // namespace

const std::array<EventColumn, 8>& eventColumns() {
    static const std::array<EventColumn, 8> columns = {{
        {"sunrise", &DayRow::sunrise},
        {"sunset", &DayRow::sunset},
        {"civil_dawn", &DayRow::civilDawn},
        {"civil_dusk", &DayRow::civilDusk},
        {"nautical_dawn", &DayRow::nauticalDawn},
        {"nautical_dusk", &DayRow::nauticalDusk},
        {"astronomical_dawn", &DayRow::astronomicalDawn},
        {"astronomical_dusk", &DayRow::astronomicalDusk},
    }};
    return columns;
}

DayRow dayRow(const TablePlace& place, CivilDate date, bool standardTime) {
    date = clamped(date);
    const double zoneOffset = zoneOffsetOf(place.zoneEntry);
    return computeRow(place, date, standardTime, dstInForce(place, date, standardTime),
                      dstInForce(place, previousDay(date), standardTime),
                      zoneOffsetMinutes(zoneOffset), zoneOffset);
}

std::vector<DayRow> dayTable(const TablePlace& place, CivilDate first, CivilDate last,
                             bool standardTime) {
    first = clamped(first);
    last = clamped(last);
    std::vector<DayRow> rows;
    if (last < first) return rows;
    if (last.year == first.year)
        rows.reserve(static_cast<std::size_t>(dayOfYear(last) - dayOfYear(first) + 1));

    const double zoneOffset = zoneOffsetOf(place.zoneEntry);
    const int standardOffset = zoneOffsetMinutes(zoneOffset);
    bool dstYesterday = dstInForce(place, previousDay(first), standardTime);
    for (CivilDate date = first;; date = nextDay(date)) {
        const bool dstToday = dstInForce(place, date, standardTime);
        rows.push_back(computeRow(place, date, standardTime, dstToday, dstYesterday, standardOffset,
                                  zoneOffset));
        dstYesterday = dstToday;
        if (date == last) break;
    }
    return rows;
}

std::optional<int> dayLengthMinutes(const DayRow& row) {
    const EventKind rise = row.sunrise.kind;
    const EventKind set = row.sunset.kind;
    if (rise == EventKind::Time && set == EventKind::Time) {
        const int length = (row.sunset.minuteOfDay - row.sunrise.minuteOfDay) % kMinutesPerDay;
        return length < 0 ? length + kMinutesPerDay : length;
    }
    if (rise == EventKind::SunUpAllDay && set == EventKind::SunUpAllDay) return kMinutesPerDay;
    if (rise == EventKind::SunDownAllDay && set == EventKind::SunDownAllDay) return 0;
    return std::nullopt;
}

int zoneOffsetMinutes(double packedOffset) {
    if (!std::isfinite(packedOffset)) return 0;
    const double magnitude = std::fabs(packedOffset) + 0.00005;
    const double hours = std::floor(magnitude);
    const double minutes = std::floor((magnitude - hours) * 100);
    const double total = std::clamp(hours * 60 + minutes, 0.0, 100.0 * kMinutesPerDay);
    const int value = static_cast<int>(total);
    return packedOffset < 0 ? -value : value;
}

CivilDate nextDay(CivilDate date) {
    date = clamped(date);
    if (date.day < daysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    if (date.year == std::numeric_limits<int>::max()) return date;
    // There is no year 0: the year after -1 is 1.
    return {date.year == -1 ? 1 : date.year + 1, 1, 1};
}

CivilDate previousDay(CivilDate date) {
    date = clamped(date);
    if (date.day > 1) return {date.year, date.month, date.day - 1};
    if (date.month > 1) return {date.year, date.month - 1, daysInMonth(date.year, date.month - 1)};
    if (date.year == std::numeric_limits<int>::min()) return date;
    return {date.year == 1 ? -1 : date.year - 1, 12, 31};
}

}  // namespace crepusk
