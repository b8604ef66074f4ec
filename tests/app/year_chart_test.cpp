// SPDX-License-Identifier: GPL-3.0-or-later
// The year chart's drawing: at points whose band the day table decides, the
// picture has that band's colour, in the PNG and in the SVG as two renderers
// draw it (Qt's own and rsvg-convert).

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "chart/chart_picture.h"
#include "chart/year_chart_paint.h"
#include "civil/zone_table.h"
#include "platform/zone_dst_rule.h"
#include "tables/table_text.h"

namespace crepusk {
namespace {

std::string zoneEntry(const std::string& code) {
    for (std::string_view entry : zoneEntries()) {
        if (zoneCodeOf(entry) == code) return std::string(entry);
    }
    ADD_FAILURE() << "no zone " << code;
    return {};
}

struct Place {
    TablePlace place;
    std::unique_ptr<ZoneDaylightSavingRule> rule;
};

Place placeOf(const char* name, const char* lat, const char* lon, const char* zone,
              const char* zoneId) {
    Place p{{name, lon, lat, zoneEntry(zone)}, ZoneDaylightSavingRule::find(zoneId)};
    EXPECT_NE(p.rule, nullptr) << zoneId;
    p.place.rule = p.rule.get();
    return p;
}

// The band of a minute of a day by the day's own row alone: the brightest
// band whose dawn has come and whose dusk has not, or that the sun stays in
// all day. For days whose events all fall on their own date.
SkyBand tableBand(const DayRow& row, int minute) {
    const std::pair<const RowEvent*, const RowEvent*> edges[] = {
        {&row.sunrise, &row.sunset},
        {&row.civilDawn, &row.civilDusk},
        {&row.nauticalDawn, &row.nauticalDusk},
        {&row.astronomicalDawn, &row.astronomicalDusk}};
    const SkyBand bands[] = {SkyBand::Day, SkyBand::Civil, SkyBand::Nautical,
                             SkyBand::Astronomical};
    for (int i = 0; i < 4; ++i) {
        const RowEvent& dawn = *edges[i].first;
        const RowEvent& dusk = *edges[i].second;
        if (dawn.kind == EventKind::SunUpAllDay) return bands[i];
        if (dawn.kind == EventKind::Time && dusk.kind == EventKind::Time &&
            dawn.minuteOfDay <= minute && minute < dusk.minuteOfDay) {
            return bands[i];
        }
    }
    return SkyBand::Night;
}

// A point of the chart: a day and a minute of its clock, with its band, or
// on the sunrise or sunset line.
struct Probe {
    const char* what;
    int month, day;
    int minute;  // the clock's minute
    SkyBand expected;
    bool onLine = false;  // the line at the minute's start, not the band
};

// A picture large enough that a minute is 3 pixels high and a day 5 or 6
// wide, so that the middle of a minute next to a line lies clear of it.
constexpr QSize kLarge(2000, 4500);

QPoint pointOf(const YearChart& chart, const ChartLayout& layout, const Probe& probe) {
    const int index = dayOfYear({chart.year, probe.month, probe.day}) - 1;
    const int x = (layout.dayLeft(index) + layout.dayLeft(index + 1)) / 2;
    return {x, static_cast<int>(layout.yOf(probe.minute + (probe.onLine ? 0 : 0.5)))};
}

class ChartColours : public ::testing::Test {
protected:
    void SetUp() override {
        amsterdam = placeOf("Amsterdam", "52.22", "-4.54", "WUT", "Europe/Amsterdam");
        tromso = placeOf("Tromso", "69.39", "-18.57", "WUT", "Europe/Oslo");
    }

    // The probes of a year of Amsterdam, each minute taken from its row.
    std::vector<Probe> amsterdamProbes() {
        auto row = [&](int month, int day) { return dayRow(amsterdam.place, {2026, month, day}); };
        const int marchSunset = row(3, 17).sunset.minuteOfDay;
        const int springSunset = row(3, 29).sunset.minuteOfDay;   // the first day of summer time
        const int autumnSunset = row(10, 25).sunset.minuteOfDay;  // the first day of winter time
        // The day before, the switch day's sunset minute is past sunset: the step.
        EXPECT_NE(tableBand(row(3, 28), springSunset - 2), SkyBand::Day);
        return {
            {"June noon", 6, 21, 12 * 60, SkyBand::Day},
            {"March, two minutes before sunset", 3, 17, marchSunset - 2, SkyBand::Day},
            {"March, the minute after sunset", 3, 17, marchSunset + 1, SkyBand::Civil},
            {"March, the sunset line", 3, 17, marchSunset, SkyBand::Day, true},
            {"spring switch day, before its sunset", 3, 29, springSunset - 2, SkyBand::Day},
            {"spring switch day, after its sunset", 3, 29, springSunset + 1, SkyBand::Civil},
            {"spring switch day, its sunset line", 3, 29, springSunset, SkyBand::Day, true},
            {"the day before, at the same minute", 3, 28, springSunset - 2,
             tableBand(row(3, 28), springSunset - 2)},
            {"autumn switch day, after its sunset", 10, 25, autumnSunset + 1, SkyBand::Civil},
            {"autumn switch day, its sunset line", 10, 25, autumnSunset, SkyBand::Day, true},
            {"the day before, at the same minute", 10, 24, autumnSunset + 1, SkyBand::Day},
            {"January midnight", 1, 10, 30, SkyBand::Night},
        };
    }

    std::vector<Probe> tromsoProbes() {
        const DayRow december = dayRow(tromso.place, {2026, 12, 21});
        EXPECT_EQ(december.sunrise.kind, EventKind::SunDownAllDay);
        return {
            {"polar night noon", 12, 21, 12 * 60, tableBand(december, 12 * 60)},
            {"polar night midnight", 12, 21, 30, SkyBand::Night},
            {"polar day midnight", 6, 21, 30, SkyBand::Day},
            {"polar day evening", 6, 21, 23 * 60 + 30, SkyBand::Day},
        };
    }

    void expectBands(const QImage& image, const YearChart& chart, const std::vector<Probe>& probes,
                     int tolerance) {
        const ChartLayout layout = chartLayout(chart, image.size());
        for (const Probe& probe : probes) {
            const QColor seen = image.pixelColor(pointOf(chart, layout, probe));
            const QColor wanted = probe.onLine ? kRiseSetLineColour : skyBandColour(probe.expected);
            EXPECT_TRUE(std::abs(seen.red() - wanted.red()) <= tolerance &&
                        std::abs(seen.green() - wanted.green()) <= tolerance &&
                        std::abs(seen.blue() - wanted.blue()) <= tolerance)
                << chart.title << ": " << probe.what << " (" << probe.month << "-" << probe.day
                << ", minute " << probe.minute << ") is " << seen.name().toStdString() << ", not "
                << (probe.onLine ? "the line" : skyBandName(probe.expected)) << " "
                << wanted.name().toStdString();
        }
    }

    Place amsterdam, tromso;
};

TEST_F(ChartColours, ThePictureHasTheTablesBandAtKnownPoints) {
    const YearChart ams = yearChart(amsterdam.place, 2026, std::nullopt);
    expectBands(chartImage(ams, kLarge), ams, amsterdamProbes(), 0);
    const YearChart north = yearChart(tromso.place, 2026, std::nullopt);
    const std::vector<Probe> probes = tromsoProbes();
    EXPECT_NE(probes[0].expected, SkyBand::Day) << "a polar night's noon is no daylight";
    expectBands(chartImage(north, kLarge), north, probes, 0);
}

TEST_F(ChartColours, TheSvgDrawsTheSameBandsInBothRenderers) {
    const YearChart ams = yearChart(amsterdam.place, 2026, std::nullopt);
    const YearChart north = yearChart(tromso.place, 2026, std::nullopt);
    QTemporaryDir dir;
    for (const auto& [chart, probes] :
         {std::pair{&ams, amsterdamProbes()}, std::pair{&north, tromsoProbes()}}) {
        const QByteArray svg = chartPicture(*chart, kLarge, PictureFormat::Svg);
        QSvgRenderer renderer(svg);
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBox(), QRect(QPoint(), kLarge));
        QImage qtImage(kLarge, QImage::Format_ARGB32_Premultiplied);
        qtImage.fill(Qt::transparent);
        QPainter painter(&qtImage);
        renderer.render(&painter);
        painter.end();
        expectBands(qtImage, *chart, probes, 1);

        const QString svgPath = dir.filePath("chart.svg"), pngPath = dir.filePath("rsvg.png");
        QFile file(svgPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(svg);
        file.close();
        if (!QFile::exists("/usr/bin/rsvg-convert")) GTEST_SKIP() << "rsvg-convert is missing";
        ASSERT_EQ(QProcess::execute("/usr/bin/rsvg-convert", {"-o", pngPath, svgPath}), 0);
        const QImage rsvg(pngPath);
        ASSERT_EQ(rsvg.size(), kLarge);
        expectBands(rsvg, *chart, probes, 1);
    }
}

TEST_F(ChartColours, ThePngIsThePaintedImage) {
    const YearChart ams = yearChart(amsterdam.place, 2026, CivilDate{2026, 7, 1});
    const QImage read = QImage::fromData(chartPicture(ams, QSize(800, 500), PictureFormat::Png));
    ASSERT_EQ(read.size(), QSize(800, 500));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
              chartImage(ams, QSize(800, 500)).convertToFormat(QImage::Format_RGB32));
}

// Far west of its zone's meridian a place's sunset comes after midnight: it
// is drawn on the day it falls on, so that day starts in daylight.
TEST(YearChartBands, ASunsetAfterMidnightIsDrawnOnTheNextDay) {
    TablePlace west{"Far West", "150.00", "40.45", zoneEntry("EST")};
    west.dst = DstMode::Off;
    const YearChart chart = yearChart(west, 2026, std::nullopt);
    const int june = dayOfYear({2026, 6, 21}) - 1;
    const DayRow& row = chart.rows[static_cast<std::size_t>(june)];
    ASSERT_EQ(row.sunset.kind, EventKind::Time);
    ASSERT_EQ(row.sunset.dayOffset, 1) << row.sunset.minuteOfDay;
    EXPECT_EQ(bandAt(chart, june + 1, row.sunset.minuteOfDay - 1), SkyBand::Day);
    EXPECT_EQ(bandAt(chart, june + 1, row.sunset.minuteOfDay), SkyBand::Civil);
    EXPECT_EQ(sunsetOn(chart, june + 1), row.sunset.minuteOfDay);
    EXPECT_EQ(bandAt(chart, june, 23 * 60 + 59), SkyBand::Day);
}

// Every sunset after midnight of the year, not only June's (where it hardly
// moves from day to day), is drawn on the very next date, and the date after
// that ends its day with the sun up until its own row's sunset.
TEST(YearChartBands, EverySunsetAfterMidnightIsDrawnOnTheDateItFallsOn) {
    TablePlace west{"Far West", "150.00", "40.45", zoneEntry("EST")};
    west.dst = DstMode::Off;
    const YearChart chart = yearChart(west, 2026, std::nullopt);
    int checked = 0;
    for (std::size_t i = 0; i + 1 < chart.rows.size(); ++i) {
        const RowEvent& sunset = chart.rows[i].sunset;
        if (sunset.kind != EventKind::Time || sunset.dayOffset != 1 || sunset.minuteOfDay == 0) {
            continue;
        }
        const int next = static_cast<int>(i) + 1;
        EXPECT_EQ(sunsetOn(chart, next), sunset.minuteOfDay) << isoDate(chart.rows[i].date);
        EXPECT_EQ(bandAt(chart, next, sunset.minuteOfDay - 1), SkyBand::Day);
        ++checked;
    }
    EXPECT_GT(checked, 90);
}

// The Today line is on today's date, in a leap year and at the year's ends;
// another year's today draws none.
TEST(YearChartToday, TodayIsTheRowOfTodaysDate) {
    TablePlace ams{"Amsterdam", "-4.54", "52.22", zoneEntry("WUT")};
    for (const CivilDate today :
         {CivilDate{2024, 1, 1}, CivilDate{2024, 2, 29}, CivilDate{2024, 3, 1},
          CivilDate{2024, 12, 31}, CivilDate{2026, 6, 21}}) {
        const YearChart chart = yearChart(ams, today.year, today);
        ASSERT_TRUE(chart.today.has_value()) << isoDate(today);
        const CivilDate shown = chart.rows.at(static_cast<std::size_t>(*chart.today)).date;
        EXPECT_EQ(isoDate(shown), isoDate(today));
    }
    EXPECT_FALSE(yearChart(ams, 2025, CivilDate{2026, 1, 1}).today.has_value());
}

// The summary: the longest and shortest day are the first of a tie, as the
// day table's lengths in whole minutes have them, and the days up and down
// all day are counted each on its own.
TEST(YearChartSummary, RecordsAreTheFirstOfATieAndPolarDaysAreCountedApart) {
    struct Case {
        const char* name;
        const char* lat;
        const char* lon;
        int up, down;  // at least this many days of each
    };
    for (const Case& c :
         {Case{"Amsterdam", "52.22", "-4.54", 0, 0},
          Case{"Longyearbyen", "78.13", "-15.38", 100, 80},
          Case{"Tromso", "69.39", "-18.57", 40, 20}, Case{"Mo i Rana", "66.19", "-14.08", 1, 0},
          Case{"South Pole", "-90.00", "0.00", 150, 150}}) {
        TablePlace place{c.name, c.lon, c.lat, zoneEntry("WUT")};
        place.dst = DstMode::Off;
        const YearChart chart = yearChart(place, 2026, std::nullopt);
        std::optional<std::pair<int, int>> longest, shortest;
        int up = 0, down = 0;
        for (std::size_t i = 0; i < chart.rows.size(); ++i) {
            // Whole days: both events up (or down) all day. A day with one
            // polar event has a rise or a set and is neither.
            const RowEvent& rise = chart.rows[i].sunrise;
            const RowEvent& set = chart.rows[i].sunset;
            up += rise.kind == EventKind::SunUpAllDay && set.kind == EventKind::SunUpAllDay;
            down += rise.kind == EventKind::SunDownAllDay && set.kind == EventKind::SunDownAllDay;
            const std::optional<int> length = dayLengthMinutes(chart.rows[i]);
            if (!length) continue;
            const int index = static_cast<int>(i);
            if (!longest || *length > longest->second) longest = std::pair{index, *length};
            if (!shortest || *length < shortest->second) shortest = std::pair{index, *length};
        }
        const YearSummary summary = yearSummary(chart);
        ASSERT_TRUE(summary.longest && summary.shortest) << c.name;
        EXPECT_EQ(summary.longest->first, longest->first) << c.name;
        EXPECT_EQ(summary.shortest->first, shortest->first) << c.name;
        EXPECT_GE(up, c.up) << c.name;
        EXPECT_GE(down, c.down) << c.name;
        const std::string text = yearSummaryText(chart).toStdString();
        const auto says = [&](const char* state, int days) {
            const std::string sentence = "The sun is " + std::string(state) + " all day on " +
                                         std::to_string(days) + " days.";
            EXPECT_EQ(text.find(sentence) != std::string::npos, days > 0)
                << c.name << ": " << sentence << " in " << text;
        };
        says("up", up);
        says("down", down);
    }
}

TEST(YearChartSummary, TheSummaryNamesTheLongestAndShortestDayAndTheSwitches) {
    auto rule = ZoneDaylightSavingRule::find("Europe/Amsterdam");
    ASSERT_NE(rule, nullptr);
    TablePlace ams{"Amsterdam", "-4.54", "52.22", zoneEntry("WUT")};
    ams.rule = rule.get();
    const YearChart chart = yearChart(ams, 2026, std::nullopt);
    const QString text = yearSummaryText(chart);
    const YearSummary summary = yearSummary(chart);
    ASSERT_TRUE(summary.longest && summary.shortest);
    const std::string expected = "Amsterdam, 2026. Longest day " +
                                 chartDateText(chart, summary.longest->first).toStdString();
    EXPECT_EQ(text.left(static_cast<qsizetype>(expected.size())).toStdString(), expected);
    const CivilDate longest = chart.rows[static_cast<std::size_t>(summary.longest->first)].date;
    EXPECT_TRUE(longest.month == 6 && longest.day >= 15 && longest.day <= 27) << text.toStdString();
    EXPECT_TRUE(
        text.contains("Daylight saving starts on 29 March 2026 and ends on 25 October "
                      "2026."))
        << text.toStdString();
}

}  // namespace
}  // namespace crepusk
