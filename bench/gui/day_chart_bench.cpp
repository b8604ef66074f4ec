// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the Day window's pictures: one paint of the altitude picture and
// of the sky-path picture with a cursor (what a move of the pointer costs),
// at the window's size, and the day's chart they are drawn from.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <memory>

#include "chart/day_chart_paint.h"
#include "platform/zone_dst_rule.h"

namespace {

using namespace crepusk;

struct Amsterdam {
    std::unique_ptr<ZoneDaylightSavingRule> rule = ZoneDaylightSavingRule::find("Europe/Amsterdam");
    TablePlace place{"Amsterdam, Netherlands", "-4.54", "52.22", "West European Time (WUT)  +1:00"};
    Amsterdam() { place.rule = rule.get(); }
};

void DayPicturePaint(benchmark::State& state) {
    const Amsterdam amsterdam;
    const DayChart chart = dayChart(amsterdam.place, CivilDate{2026, 6, 21}, std::nullopt);
    const DayChartColours colours = dayChartColours(QGuiApplication::palette());
    const bool path = state.range(0) != 0;
    state.SetLabel(path ? "path" : "altitude");
    const QSize size = path ? QSize(520, 480) : QSize(780, 480);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    double cursor = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        cursor = cursor >= 1430 ? 0 : cursor + 10;
        if (path) {
            paintPathPicture(painter, chart, size, colours, cursor);
        } else {
            paintAltitudePicture(painter, chart, size, colours, cursor);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DayPicturePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void DayChartOfADay(benchmark::State& state) {
    const Amsterdam amsterdam;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dayChart(amsterdam.place, CivilDate{2026, 6, 21}, std::nullopt));
    }
}
BENCHMARK(DayChartOfADay)->Unit(benchmark::kMillisecond);

}  // namespace
