// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the year chart: painting a year at 1000 x 600 (the window's and
// crepusk-table's default size), the same as PNG and SVG bytes, and the day
// table the chart is drawn from.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "chart/chart_picture.h"
#include "chart/year_chart_paint.h"
#include "platform/zone_dst_rule.h"
#include "solar/precise_sky.h"

namespace {

using namespace crepusk;

// Amsterdam, with its own daylight-saving rule: both switches in the year.
struct Amsterdam {
    std::unique_ptr<ZoneDaylightSavingRule> rule = ZoneDaylightSavingRule::find("Europe/Amsterdam");
    TablePlace place{"Amsterdam, Netherlands", "-4.54", "52.22", "West European Time (WUT)  +1:00"};
    Amsterdam() { place.rule = rule.get(); }
};

constexpr QSize kScreen(1000, 600);

void YearChartPaint(benchmark::State& state) {
    const Amsterdam amsterdam;
    const YearChart chart = yearChart(amsterdam.place, 2026, CivilDate{2026, 6, 1});
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        paintYearChart(painter, chart, kScreen);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(YearChartPaint)->Unit(benchmark::kMillisecond);

void YearChartPictureBytes(benchmark::State& state) {
    const Amsterdam amsterdam;
    const YearChart chart = yearChart(amsterdam.place, 2026, CivilDate{2026, 6, 1});
    const PictureFormat format = state.range(0) ? PictureFormat::Svg : PictureFormat::Png;
    state.SetLabel(state.range(0) ? "svg" : "png");
    for (auto _ : state) benchmark::DoNotOptimize(chartPicture(chart, kScreen, format));
}
BENCHMARK(YearChartPictureBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void YearChartTable(benchmark::State& state) {
    Amsterdam amsterdam;
    if (state.range(0)) amsterdam.place.sky = &preciseSky();
    state.SetLabel(state.range(0) ? "precise" : "almanac");
    for (auto _ : state) benchmark::DoNotOptimize(yearChart(amsterdam.place, 2026, std::nullopt));
}
BENCHMARK(YearChartTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
