// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of a place's own daylight-saving rule: finding a zone in the system's
// time-zone database, and asking it about every day of a year (what a day
// table does), beside the United States rule of the core.

#include <benchmark/benchmark.h>

#include "civil/civil_date.h"
#include "civil/dst_rule.h"
#include "platform/zone_dst_rule.h"

namespace {

using crepusk::CivilDate;
using crepusk::DaylightSavingRule;

void ZoneRuleFind(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(crepusk::ZoneDaylightSavingRule::find("Europe/Amsterdam"));
    }
}
BENCHMARK(ZoneRuleFind);

// The days of 2026 in force, one rule call per day.
int daysInForce(const DaylightSavingRule& rule) {
    int days = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= crepusk::daysInMonth(2026, month); ++day) {
            days += rule.inForce(CivilDate{2026, month, day}) ? 1 : 0;
        }
    }
    return days;
}

void ZoneRuleYear(benchmark::State& state, const char* id) {
    const auto rule = crepusk::ZoneDaylightSavingRule::find(id);
    if (!rule) {
        state.SkipWithError("zone not in the database");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(daysInForce(*rule));
    state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK_CAPTURE(ZoneRuleYear, Amsterdam, "Europe/Amsterdam");
BENCHMARK_CAPTURE(ZoneRuleYear, Dublin, "Europe/Dublin");
BENCHMARK_CAPTURE(ZoneRuleYear, Tokyo, "Asia/Tokyo");

void UsRuleYear(benchmark::State& state) {
    const crepusk::UsDaylightSavingRule rule;
    for (auto _ : state) benchmark::DoNotOptimize(daysInForce(rule));
    state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(UsRuleYear);

}  // namespace
