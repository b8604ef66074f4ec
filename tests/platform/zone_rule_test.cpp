// SPDX-License-Identifier: GPL-3.0-or-later
// A place's own daylight-saving rule from the system's time-zone database:
// the rule itself, and the location dialog following it when a city line
// names its zone.

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/day_tooltip.h"
#include "civil/dst_rule.h"
#include "platform/zone_dst_rule.h"
#include "support/app_fixture.h"

namespace crepusk::testing {
namespace {

CivilDate civil(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

std::unique_ptr<ZoneDaylightSavingRule> zoneRule(const char* id) {
    auto rule = ZoneDaylightSavingRule::find(id);
    if (!rule) ADD_FAILURE() << id << " is not in the system's time-zone database";
    return rule;
}

// Each day on which the rule's answer changes, over the days from first to
// last: the first day it holds the new answer.
std::vector<std::pair<QDate, bool>> switches(const DaylightSavingRule& rule, const QDate& first,
                                             const QDate& last) {
    std::vector<std::pair<QDate, bool>> changes{{first, rule.inForce(civil(first))}};
    for (QDate day = first.addDays(1); day <= last; day = day.addDays(1)) {
        const bool inForce = rule.inForce(civil(day));
        if (inForce != changes.back().second) changes.emplace_back(day, inForce);
    }
    return changes;
}

using Switches = std::vector<std::pair<QDate, bool>>;

TEST(ZoneRule, FollowsEachZonesOwnTransitions) {
    struct Case {
        const char* id;
        QDate first, last;
        Switches expected;
    };
    const Case cases[] = {
        {"Europe/Amsterdam",
         {2026, 1, 1},
         {2026, 12, 31},
         {{{2026, 1, 1}, false}, {{2026, 3, 29}, true}, {{2026, 10, 25}, false}}},
        // Summer across New Year.
        {"Australia/Sydney",
         {2025, 7, 1},
         {2026, 6, 30},
         {{{2025, 7, 1}, false}, {{2025, 10, 5}, true}, {{2026, 4, 5}, false}}},
        {"America/Santiago",
         {2026, 1, 1},
         {2026, 12, 31},
         {{{2026, 1, 1}, true}, {{2026, 4, 5}, false}, {{2026, 9, 6}, true}}},
        {"Asia/Tokyo", {2026, 1, 1}, {2026, 12, 31}, {{{2026, 1, 1}, false}}},
        // Turkey kept summer time for good in September 2016.
        {"Europe/Istanbul",
         {2015, 1, 1},
         {2015, 12, 31},
         {{{2015, 1, 1}, false}, {{2015, 3, 29}, true}, {{2015, 11, 8}, false}}},
        {"Europe/Istanbul", {2017, 1, 1}, {2017, 12, 31}, {{{2017, 1, 1}, false}}},
        // Winter written as a negative saving: the summer still counts.
        {"Europe/Dublin",
         {2026, 1, 1},
         {2026, 12, 31},
         {{{2026, 1, 1}, false}, {{2026, 3, 29}, true}, {{2026, 10, 25}, false}}},
        // The wartime energy crisis: summer time from 23 February 1975, where
        // the United States rule by era starts on 27 April.
        {"America/New_York",
         {1975, 1, 1},
         {1975, 12, 31},
         {{{1975, 1, 1}, false}, {{1975, 2, 23}, true}, {{1975, 10, 26}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " from " + c.first.toString(Qt::ISODate).toStdString());
        const auto rule = zoneRule(c.id);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->name(), c.id);
        EXPECT_EQ(switches(*rule, c.first, c.last), c.expected);
    }
}

// From 2007 on, a United States zone keeps the days of the rule by era; so
// it does from 1987 to 2006. Before 1987 the database has dates of its own.
TEST(ZoneRule, AUnitedStatesZoneKeepsTheDaysOfTheRuleByEra) {
    const UsDaylightSavingRule us;
    for (const char* id : {"America/New_York", "America/Denver"}) {
        SCOPED_TRACE(id);
        const auto rule = zoneRule(id);
        ASSERT_NE(rule, nullptr);
        int differing = 0;
        for (QDate day(1987, 1, 1); day.year() <= 2040; day = day.addDays(1)) {
            if (rule->inForce(civil(day)) != us.inForce(civil(day))) ++differing;
        }
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(rule->inForce({1975, 3, 1}));
        EXPECT_FALSE(us.inForce({1975, 3, 1}));
    }
}

// Every id the database holds is a zone: a link follows its target's rules
// day by day, and the other forms of the database's ids are taken too.
TEST(ZoneRule, EveryZoneOfTheDatabaseIsTakenLinksAsTheirTargets) {
    const struct {
        const char* id;
        const char* sameAs;
    } cases[] = {
        {"US/Eastern", "America/New_York"},
        {"Europe/Kiev", "Europe/Kyiv"},
        {"America/Argentina/ComodRivadavia", "America/Argentina/Catamarca"},
        {"Etc/GMT+5", "Etc/GMT+5"},
        {"CET", "Europe/Paris"},
        {"EST5EDT", "America/New_York"},
        {"UTC", "Etc/UTC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto rule = zoneRule(c.id);
        const auto target = zoneRule(c.sameAs);
        ASSERT_TRUE(rule && target);
        EXPECT_EQ(rule->name(), c.id);
        EXPECT_EQ(switches(*rule, {2025, 1, 1}, {2025, 12, 31}),
                  switches(*target, {2025, 1, 1}, {2025, 12, 31}));
    }
    // The link that a city line of Kyiv under its old name carries: Europe's
    // days, not the United States' 9 March.
    EXPECT_EQ(switches(*zoneRule("Europe/Kiev"), {2025, 1, 1}, {2025, 12, 31}),
              (Switches{{{2025, 1, 1}, false}, {{2025, 3, 30}, true}, {{2025, 10, 26}, false}}));
    EXPECT_EQ(switches(*zoneRule("Etc/GMT+5"), {2025, 1, 1}, {2025, 12, 31}),
              (Switches{{{2025, 1, 1}, false}}));
}

// Texts that are no id of the database, or that would name a file outside
// its folder, have no rule.
TEST(ZoneRule, TextsThatAreNoZoneOfTheDatabaseHaveNoRule) {
    const std::string_view ids[] = {
        "Mars/Olympus_Mons",
        "",
        "Europe/Amsterdam ",
        "europe/amsterdam",
        "Europe/Amsterdam\tX",
        std::string_view("Europe/Amsterdam\0x", 18),
        "../../etc/passwd",
        "../../../../../../../../etc/localtime",
        "Europe/../Europe/Amsterdam",
        "./Europe/Amsterdam",
        "Europe//Amsterdam",
        "/usr/share/zoneinfo/Europe/Amsterdam",
        "Europe",
        "Europe/",
        "zone.tab",
        "iso3166.tab",
        "EST5EDT,M3.2.0,M11.1.0",
        "ABC5",
        "UTC+05:00",
    };
    for (const std::string_view id : ids) {
        SCOPED_TRACE(std::string(id));
        EXPECT_EQ(ZoneDaylightSavingRule::find(id), nullptr);
    }
}

// Every id of the database's zone list is found; the other texts of its
// lines are not.
TEST(ZoneRule, FindsEveryZoneOfTheDatabasesList) {
    QFile list("/usr/share/zoneinfo/zone.tab");
    if (!list.exists()) list.setFileName("/usr/lib/zoneinfo/zone.tab");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    int listed = 0;
    while (!list.atEnd()) {
        const QByteArray line = list.readLine();
        if (line.startsWith('#')) continue;
        const QList<QByteArray> columns = line.trimmed().split('\t');
        ASSERT_GE(columns.size(), 3) << line.toStdString();
        SCOPED_TRACE(line.toStdString());
        EXPECT_NE(ZoneDaylightSavingRule::find(columns.at(2).toStdString()), nullptr);
        for (const QByteArray& text : {columns.at(1), line, line.trimmed()}) {
            EXPECT_EQ(ZoneDaylightSavingRule::find(text.toStdString()), nullptr);
        }
        ++listed;
    }
    EXPECT_GT(listed, 300);
}

// Every zone id of the shipped catalogue is one this machine's database knows.
TEST(ZoneRule, KnowsEveryZoneOfTheShippedCatalogue) {
    QFile file(QString(CREPUSK_SHIPPED_DATA) + "/CITIES.TXT");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int places = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('*')) continue;
        const QByteArray id = line.split('\t').last();
        EXPECT_NE(ZoneDaylightSavingRule::find(id.toStdString()), nullptr) << id.toStdString();
        ++places;
    }
    EXPECT_GT(places, 400);
}

const QString kUsRule = "Follows the daylight-saving rule of the United States";

class ZoneRuleWindow : public AppFixture {
protected:
    // Starts over a full file of these places (row 0 a neutral start city).
    void SetUp() override {
        const std::string lines[] = {
            cityLine("Start", " ST", "N10 00 W010 00 GMT N "),
            cityLine("Amsterdam", " Netherlands", "N52 22 E004 54 WUT Y ") + "\tEurope/Amsterdam",
            cityLine("Sydney", " Australia", "S33 52 E151 13 EAT Y ") + "\tAustralia/Sydney",
            cityLine("Tokyo", " Japan", "N35 39 E139 45 E09 Y ") + "\tAsia/Tokyo",
            cityLine("Denver", " CO", "N39 44 W104 59 MST Y "),
            cityLine("Nowhere", " XX", "N52 22 E004 54 WUT Y ") + "\tMars/Olympus_Mons",
            cityLine("Santiago", " Chile", "S33 27 W070 40 AST Y ") + "\tAmerica/Santiago",
        };
        std::string file;
        for (const std::string& line : lines) file += line + "\r\n";
        writeFile("CITIES.TXT", file);
        start();
        ASSERT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        showDialog();
    }

    // DSTCk on each day, picked one after the other in the calendar.
    std::vector<bool> tickedOn(std::initializer_list<QDate> days) {
        std::vector<bool> ticked;
        for (const QDate& day : days) {
            pickDay(day);
            ticked.push_back(form()->dstCk()->isChecked());
            EXPECT_EQ(state().DSTOn, ticked.back()) << day.toString(Qt::ISODate).toStdString();
        }
        return ticked;
    }

    QString ruleTip() { return form()->dstAutoCk()->toolTip(); }
};

TEST_F(ZoneRuleWindow, CalendarPicksFollowThePlacesOwnRule) {
    struct Case {
        const char* name;
        int row;
        std::initializer_list<QDate> days;
        std::vector<bool> ticked;
        QString tip;
    };
    const Case cases[] = {
        {"Amsterdam",
         1,
         {{2026, 3, 28}, {2026, 3, 29}, {2026, 10, 24}, {2026, 10, 25}, {2026, 3, 10}},
         {false, true, true, false, false},
         "Follows the daylight-saving rule of Europe/Amsterdam"},
        {"Sydney across New Year",
         2,
         {{2025, 10, 4}, {2025, 10, 5}, {2025, 12, 31}, {2026, 1, 1}, {2026, 4, 4}, {2026, 4, 5}},
         {false, true, true, true, true, false},
         "Follows the daylight-saving rule of Australia/Sydney"},
        {"Tokyo, marked Y, never ticked",
         3,
         {{2026, 1, 15}, {2026, 7, 1}, {2026, 10, 1}},
         {false, false, false},
         "Follows the daylight-saving rule of Asia/Tokyo"},
        {"Denver without id keeps the United States rule",
         4,
         {{2026, 3, 7}, {2026, 3, 8}, {2026, 10, 31}, {2026, 11, 1}},
         {false, true, true, false},
         kUsRule},
        {"Santiago",
         6,
         {{2026, 4, 4}, {2026, 4, 5}, {2026, 9, 5}, {2026, 9, 6}},
         {true, false, false, true},
         "Follows the daylight-saving rule of America/Santiago"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pickCity(c.row);
        EXPECT_TRUE(form()->dstAutoCk()->isChecked());
        EXPECT_EQ(ruleTip(), c.tip);
        EXPECT_EQ(form()->dstAutoCk()->accessibleDescription(), c.tip);
        EXPECT_EQ(tickedOn(c.days), c.ticked);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// The wall clock: a July sunset in Amsterdam shows in summer time.
TEST_F(ZoneRuleWindow, AmsterdamShowsItsSummerSunsetAnHourLater) {
    pickDay({2026, 7, 1});
    pickCity(1);
    EXPECT_TRUE(form()->dstCk()->isChecked());
    EXPECT_TRUE(sunset().startsWith("10:0")) << sunset().toStdString();
    pickDay({2026, 12, 1});
    EXPECT_FALSE(form()->dstCk()->isChecked());
    EXPECT_TRUE(sunset().startsWith("4:")) << sunset().toStdString();
}

// The calendar's day tooltips follow the place's rule too: on days where it
// and the United States rule disagree, the tooltip gives the sunset the window
// shows when that day is picked.
TEST_F(ZoneRuleWindow, DayTooltipsFollowThePlacesOwnRule) {
    pickCity(1);
    for (const QDate day : {QDate(2026, 3, 15), QDate(2026, 4, 15), QDate(2026, 10, 30)}) {
        SCOPED_TRACE(str(day.toString(Qt::ISODate)));
        const QString tip = dayTooltip(app(), day);
        pickDay(day);
        EXPECT_TRUE(tip.contains("sunset " + sunset() + "\n"))
            << str(tip) << " / " << str(sunset());
    }
}

TEST_F(ZoneRuleWindow, ApplyingACityChecksTheDayByItsRule) {
    // 10 March 2026: summer time in the United States, not yet in Europe.
    pickDay({2026, 3, 10});
    pickCity(4);
    EXPECT_TRUE(form()->dstCk()->isChecked());
    pickCity(1);
    EXPECT_FALSE(form()->dstCk()->isChecked());
    EXPECT_FALSE(state().DSTOn);
    pickCity(4);
    EXPECT_TRUE(form()->dstCk()->isChecked());
}

TEST_F(ZoneRuleWindow, DateBoxChangesReapplyThePlacesRule) {
    pickDay({2026, 7, 1});
    pickCity(1);
    ASSERT_TRUE(form()->dstCk()->isChecked());
    QTest::mouseClick(form()->dstCk(), Qt::LeftButton);
    ASSERT_FALSE(state().DSTOn);
    QTest::keyClick(box("tbNow"), Qt::Key_1);
    EXPECT_TRUE(form()->dstCk()->isChecked());
    EXPECT_TRUE(state().DSTOn);

    pickDay({2026, 3, 10});
    pickCity(1);
    QTest::mouseClick(form()->dstCk(), Qt::LeftButton);
    ASSERT_TRUE(state().DSTOn);
    QTest::keyClick(box("tbNow"), Qt::Key_1);
    EXPECT_FALSE(form()->dstCk()->isChecked()) << "the United States rule would tick it";
}

TEST_F(ZoneRuleWindow, AnUnknownIdIsToldOnceAndTheUnitedStatesRuleApplies) {
    pickDay({2026, 3, 10});
    pickCity(5);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("\"Mars/Olympus_Mons\""))
        << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains("Nowhere, XX"));
    EXPECT_TRUE(messages.first().contains("United States"));
    EXPECT_EQ(ruleTip(), kUsRule);
    EXPECT_TRUE(form()->dstCk()->isChecked());
    EXPECT_EQ(state().ZoneId, "Mars/Olympus_Mons") << "kept, so that writing keeps it";

    // Re-applied in a row (Save for Default, Load List): not told again.
    pickCity(5);
    EXPECT_EQ(messages.size(), 1);
    pickCity(1);
    pickCity(5);
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(ZoneRuleWindow, AZonePickedByHandDropsTheIdButEditsKeepIt) {
    pickDay({2026, 3, 10});
    pickCity(1);
    QTest::keyClick(box("LatSec"), Qt::Key_Backspace);
    ASSERT_EQ(box("LatSec")->text(), "2");
    form()->cityList()->lineEdit()->setText("Amsterdam West, Netherlands");
    EXPECT_EQ(state().ZoneId, "Europe/Amsterdam");
    EXPECT_EQ(ruleTip(), "Follows the daylight-saving rule of Europe/Amsterdam");

    QComboBox* zones = form()->tzList();
    zones->setFocus();
    QTest::keyClick(zones, Qt::Key_Down);
    EXPECT_EQ(state().ZoneId, "");
    EXPECT_EQ(ruleTip(), kUsRule);
    pickDay({2026, 3, 11});
    EXPECT_TRUE(form()->dstCk()->isChecked()) << "the United States rule again";
}

TEST_F(ZoneRuleWindow, AddToListAndSaveForDefaultWriteTheId) {
    pickDay({2026, 7, 1});
    pickCity(1);
    QTest::keyClick(box("LatSec"), Qt::Key_Backspace);  // edits keep the id
    click(form(), "cmdAdd");
    pickCity(4);  // without id: the line is the one written before ids
    click(form(), "cmdAdd");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    const std::string full = readFile("CITIES.TXT");
    EXPECT_TRUE(full.ends_with(
        "Amsterdam\t Netherlands\tN52 02 E004 54 WUT Y \tXXX\tD\tEurope/Amsterdam\r\n"
        "Denver\t CO\tN39 44 W104 59 MST Y \tXXX\tD\r\n"))
        << full;

    pickCity(2);
    click(form(), "cmdSave");
    const std::string saved = readFile("City.txt");
    EXPECT_TRUE(
        saved.ends_with("*\r\nSydney\t Australia\tS33 52 E151 13 EAT Y \tXXX\tD"
                        "\tAustralia/Sydney\r\n"))
        << saved;

    // The next start opens with Sydney and its own rule.
    start();
    EXPECT_EQ(listEntries(), QStringList{"Sydney, Australia"});
    EXPECT_EQ(state().ZoneId, "Australia/Sydney");
    EXPECT_EQ(ruleTip(), "Follows the daylight-saving rule of Australia/Sydney");
    pickDay({2026, 1, 1});
    EXPECT_TRUE(form()->dstCk()->isChecked());
}

}  // namespace
}  // namespace crepusk::testing
