// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the calendar's additions: one day's tooltip for the current place,
// the bytes of a year's export, and the calendar's paint of a month with the
// moon's phase symbols and without them (the calendar as it was before).

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/calendar_export.h"
#include "app/crepusk.h"
#include "app/current_place.h"
#include "app/day_tooltip.h"
#include "app/main_window.h"
#include "ui/phase_calendar.h"

namespace {

using crepusk::Crepusk;

std::unique_ptr<Crepusk> newYorkApp(const QTemporaryDir& dir) {
    QFile file(QDir(dir.path()).filePath("city.txt"));
    if (!file.open(QIODevice::WriteOnly)) std::abort();
    file.write("New York\t NY\tN40 45 W074 00 EST Y \tXXX\tD\r\n");
    file.close();
    auto app = std::make_unique<Crepusk>(dir.path());
    app->setNotifier([](QWidget*, const QString&) {});
    app->start();
    return app;
}

void DayTooltipText(benchmark::State& state) {
    QTemporaryDir dir;
    auto app = newYorkApp(dir);
    const QDate day(2023, 3, 1);
    for (auto _ : state) benchmark::DoNotOptimize(crepusk::dayTooltip(*app, day));
}
BENCHMARK(DayTooltipText)->Unit(benchmark::kMicrosecond);

void ExportYearBytes(benchmark::State& state) {
    QTemporaryDir dir;
    auto app = newYorkApp(dir);
    const auto format =
        state.range(0) == 0 ? crepusk::ExportFormat::Csv : crepusk::ExportFormat::ICalendar;
    const crepusk::TablePlace place =
        crepusk::tablePlace(*app->ensureLocationForm(), "New York, NY", nullptr);
    const crepusk::DaySpan days = crepusk::exportDays(crepusk::ExportSpan::Year, 2023, 1);
    for (auto _ : state) benchmark::DoNotOptimize(crepusk::exportBytes(place, days, format));
}
BENCHMARK(ExportYearBytes)->Arg(0)->Arg(1)->ArgName("ics")->Unit(benchmark::kMillisecond);

// One month page drawn whole, the page turning each time (as a click on the
// arrow turns it); with the phase symbols (range 1) and without (0).
void CalendarMonthPaint(benchmark::State& state) {
    QTemporaryDir dir;
    auto app = newYorkApp(dir);
    crepusk::PhaseCalendar* calendar = app->mainWindow()->phaseCalendar();
    if (state.range(0) == 0) calendar->setPhaseSource({});
    calendar->resize(306, 217);
    QImage image(calendar->size(), QImage::Format_ARGB32_Premultiplied);
    int month = 0;
    for (auto _ : state) {
        calendar->setCurrentPage(2026, 1 + month++ % 12);
        calendar->render(&image);
    }
}
BENCHMARK(CalendarMonthPaint)->Arg(0)->Arg(1)->ArgName("phases")->Unit(benchmark::kMicrosecond);

}  // namespace
