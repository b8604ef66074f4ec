// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the windows: start-up to the first shown window, one recomputation
// through the real widgets, and Load List of a full 2000-city file.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "app/calcs.h"
#include "app/catalogue.h"
#include "app/crepusk.h"
#include "app/main_window.h"
#include "ui/location_form.h"

namespace {

using crepusk::Crepusk;

// Every line is north and west with EST and Y. Latitude is i % 90, longitude i % 180, and both
// minutes are i % 60. For example, i = 7 gives "City 0007\t ST\tN07 07 W007 07 EST Y
// \tXXX\tD\r\n". snprintf cuts a line at 95 characters.
std::string cityFile(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const int lat = i % 90, lon = i % 180, min = i % 60;
        char line[96];
        std::snprintf(line, sizeof line, "City %04d\t ST\tN%02d %02d W%03d %02d EST Y \tXXX\tD\r\n",
                      i, lat, min, lon, min);
        text += line;
    }
    return text;
}

void writeFile(const QString& folder, const QString& name, const std::string& bytes) {
    QFile file(QDir(folder).filePath(name));
    // Any failure to create a file stops the benchmark run at once. The QFile closes when it goes
    // out of scope.
    if (!file.open(QIODevice::WriteOnly)) std::abort();
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::unique_ptr<Crepusk> quietApp(const QString& folder) {
    auto app = std::make_unique<Crepusk>(folder);
    // The notifier installed here ignores both its widget and its text.
    app->setNotifier([](QWidget*, const QString&) {});
    return app;
}

void StartUpToShownWindow(benchmark::State& state) {
    QTemporaryDir dir;
    writeFile(dir.path(), "city.txt", cityFile(1));
    for (auto _ : state) {
        // Each iteration times the whole path: construction, start, show, and the wait for the
        // window to be exposed.
        auto app = quietApp(dir.path());
        app->start();
        app->mainWindow()->show();
        if (!QTest::qWaitForWindowExposed(app->mainWindow())) state.SkipWithError("not exposed");
        benchmark::DoNotOptimize(app->mainWindow()->txtCrepusk()->text());
        // Deleting the app and then delivering DeferredDelete events frees any objects queued with
        // deleteLater, so they do not pile up across iterations.
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(StartUpToShownWindow)->Unit(benchmark::kMillisecond);

void ShowTimesThroughWidgets(benchmark::State& state) {
    QTemporaryDir dir;
    writeFile(dir.path(), "city.txt", cityFile(1));
    auto app = quietApp(dir.path());
    app->start();
    for (auto _ : state) {
        // The app is started once, outside the loop, so only the recomputation and the update of
        // the text field are timed.
        crepusk::ShowTimes(*app);
        benchmark::DoNotOptimize(app->mainWindow()->txtCrepusk()->text());
    }
}
BENCHMARK(ShowTimesThroughWidgets)->Unit(benchmark::kMicrosecond);

void TypeOneDigitInLatitude(benchmark::State& state) {
    QTemporaryDir dir;
    writeFile(dir.path(), "city.txt", cityFile(1));
    auto app = quietApp(dir.path());
    app->start();
    QLineEdit* latDeg = app->ensureLocationForm()->latDeg();
    int digit = 0;
    for (auto _ : state) {
        // The values cycle through 10 to 89, so each call sets a text different from the previous
        // one.
        latDeg->setText(QString::number(10 + digit));
        digit = (digit + 1) % 80;
    }
}
BENCHMARK(TypeOneDigitInLatitude)->Unit(benchmark::kMicrosecond);

void LoadListOf2000Cities(benchmark::State& state) {
    QTemporaryDir dir;
    writeFile(dir.path(), "city.txt", cityFile(1));
    // city.txt keeps one line for start-up, while CITIES.TXT holds the 2000 lines that Load List
    // reads.
    writeFile(dir.path(), "CITIES.TXT", cityFile(2000));
    auto app = quietApp(dir.path());
    app->start();
    // Each iteration loads the same file again into the same running app.
    for (auto _ : state) crepusk::cmdLoadClick(*app);
}
BENCHMARK(LoadListOf2000Cities)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Without a chosen platform or an X display, Qt uses the offscreen platform, so the windows
    // can still be created and painted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QApplication is built first so that it can remove its own arguments from argv before
    // benchmark::Initialize reads the rest. It also has to exist before any widget is made.
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
