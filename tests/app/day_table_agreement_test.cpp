// SPDX-License-Identifier: GPL-3.0-or-later
// The day table and the window agree: for the same place and day, a table
// row's sunrise and sunset are what ShowTimes shows once the day is picked.

#include <ostream>
#include <string>

#include "solar/engine.h"
#include "support/app_fixture.h"
#include "tables/day_table.h"

namespace crepusk::testing {
namespace {

std::string str(const QString& text) {
    return text.toStdString();
}

std::string shown(const RowEvent& event) {
    return event.kind == EventKind::Time ? formatMinuteOfDay(event.minuteOfDay) : "none";
}

struct Span {
    const char* name;
    std::string line;  // the city file's line
    TablePlace place;  // the same place for the table
    QDate first, last;
};

void PrintTo(const Span& span, std::ostream* os) {
    *os << span.name;
}

class DayTableAgreement : public AppFixture, public ::testing::WithParamInterface<Span> {};

TEST_P(DayTableAgreement, RowsMatchWhatTheWindowShowsDayByDay) {
    const Span& span = GetParam();
    writeFile("city.txt", defaultFile(span.line));
    start();
    ASSERT_TRUE(messages.isEmpty());
    for (QDate day = span.first; day <= span.last; day = day.addDays(1)) {
        SCOPED_TRACE(str(day.toString(Qt::ISODate)));
        // Picking a day sets the daylight-saving box by the United States rule,
        // which is what the table's automatic mode follows.
        pickDay(day);
        const DayRow row = dayRow(span.place, {day.year(), day.month(), day.day()});
        EXPECT_EQ(str(label()),
                  "Sunrise: " + shown(row.sunrise) + "  Sunset: " + shown(row.sunset));
        EXPECT_EQ(str(sunset()), shown(row.sunset));
    }
}

const Span kSpans[] = {
    {"NewYorkThroughTheSpringSwitch",
     cityLine("New York", " NY", "N40 45 W074 00 EST Y "),
     {"New York, NY", "74.00", "40.45", "Eastern Time (EST)  -5:00", DstMode::Auto, nullptr},
     QDate(2023, 2, 20),
     QDate(2023, 4, 10)},
    {"LongyearbyenIntoThePolarDay",
     cityLine("Longyearbyen", " SJ", "N78 13 E015 38 WUT N "),
     {"Longyearbyen, SJ", "-15.38", "78.13", "West European Time (WUT)  +1:00", DstMode::Auto,
      nullptr},
     QDate(2024, 4, 1),
     QDate(2024, 5, 10)},
    {"FarWestOfItsZoneSunsetAfterMidnight",
     cityLine("Far West", " XX", "N60 00 W150 00 EST N "),
     {"Far West, XX", "150.00", "60.00", "Eastern Time (EST)  -5:00", DstMode::Auto, nullptr},
     QDate(2025, 6, 1),
     QDate(2025, 6, 30)},
};

INSTANTIATE_TEST_SUITE_P(Places, DayTableAgreement, ::testing::ValuesIn(kSpans),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crepusk::testing
