// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the core gives as values and reasons, worded by the window: in
// English exactly as the tables and the command line write them, and in the
// loaded translation (the German texts are tests/data/translations).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTime>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/day_tooltip.h"
#include "chart/clock_basis_text.h"
#include "chart/day_chart.h"
#include "chart/year_chart.h"
#include "civil/zone_table.h"
#include "platform/city_refusal_text.h"
#include "platform/reminder_file.h"
#include "platform/zone_dst_rule.h"
#include "support/app_fixture.h"
#include "tables/day_columns.h"
#include "tables/table_text.h"

namespace crepusk::testing {
namespace {

// The German test translation, installed for the life of the object.
class German final {
public:
    // The translation's path is a build-time macro. A failed load fails the test instead of
    // throwing.
    German() {
        EXPECT_TRUE(m_translator.load(QString::fromUtf8(CREPUSK_TEST_TRANSLATION)));
        // Once installed, every translated lookup in the process reads German until the destructor
        // removes the translator. Whatever runs while a German object lives is therefore worded in
        // German.
        QCoreApplication::installTranslator(&m_translator);
    }
    ~German() { QCoreApplication::removeTranslator(&m_translator); }
    // The translator is installed and removed by its address, so the object must neither be copied
    // nor assigned while installed.
    German(const German&) = delete;
    German& operator=(const German&) = delete;

private:
    QTranslator m_translator;
};

// The zone is picked by its position in zoneEntries(). The moon lines stay off unless asked for.
// Auto with a null rule is the case the clock-basis test below names daylight saving by the United
// States rule.
TablePlace newYork(bool moon = false) {
    TablePlace place{"New York, NY", "74.00", "40.45", std::string(zoneEntries()[9]),
                     DstMode::Auto,  nullptr};
    place.moon = moon;
    return place;
}

TablePlace longyearbyen() {
    // Daylight saving is off here, and the latitude is far enough north for the cases below to
    // reach midnight sun and polar night.
    return {"Longyearbyen", "-15.38", "78.13", std::string(zoneEntries()[19]), DstMode::Off};
}

// The tooltip's lines below its date line.
QStringList tipLines(const DayRow& row) {
    // The tooltip's first line is the date. Dropping it leaves lines that can be compared one for
    // one with the table's lines, which carry no date.
    QStringList lines = dayTooltipText(row, {}).split('\n');
    lines.removeFirst();
    return lines;
}

TEST(DayTooltipWords, EnglishLinesAreTheTablesLines) {
    const struct {
        const char* name;
        TablePlace place;
        CivilDate day;
    } cases[] = {
        {"an ordinary day", newYork(), {2025, 3, 1}},
        {"the moon sets, no moonrise", newYork(true), {2026, 2, 8}},
        {"two moon events and a full moon", newYork(true), {2026, 3, 3}},
        {"midnight sun", longyearbyen(), {2025, 6, 21}},
        {"polar night", longyearbyen(), {2025, 12, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is computed once and fed to both the tooltip and the table's line writer. Any
        // wording change in one must therefore be made in the other.
        const DayRow row = dayRow(c.place, c.day);
        QStringList english;
        for (const std::string& line : dayTipLines(row)) english << QString::fromStdString(line);
        EXPECT_EQ(tipLines(row), english);
    }
}

TEST(DayTooltipWords, GermanTranslationWordsEveryLine) {
    // The German object lives until the end of the test, so every row below, including the 24-hour
    // one after the loop, is worded through the translation.
    const German german;
    const struct {
        const char* name;
        TablePlace place;
        CivilDate day;
        QStringList lines;
    } cases[] = {
        {"an ordinary day",
         newYork(),
         {2025, 3, 1},
         {"Sonnenaufgang 6:30a, Sonnenuntergang 5:47p", "Tageslänge 11:17",
          "Bürgerliche Morgendämmerung 6:03a, bürgerliche Abenddämmerung 6:15p"}},
        {"the moon sets, no moonrise",
         newYork(true),
         {2026, 2, 8},
         {"Sonnenaufgang 6:59a, Sonnenuntergang 5:22p", "Tageslänge 10:23",
          "Bürgerliche Morgendämmerung 6:31a, bürgerliche Abenddämmerung 5:51p",
          "Mond: Untergang 9:55a, kein Mondaufgang, 58 % beleuchtet, abnehmender Mond"}},
        {"a full moon",
         newYork(true),
         {2026, 3, 3},
         {"Sonnenaufgang 6:27a, Sonnenuntergang 5:49p", "Tageslänge 11:22",
          "Bürgerliche Morgendämmerung 6:00a, bürgerliche Abenddämmerung 6:17p",
          "Mond: Aufgang 6:17p, Untergang 6:29a, 100 % beleuchtet, Vollmond um 6:38a"}},
        {"midnight sun",
         longyearbyen(),
         {2025, 6, 21},
         {"Die Sonne geht nicht unter", "Tageslänge 24:00", "Keine bürgerliche Dämmerung"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tipLines(dayRow(c.place, c.day)), c.lines);
    }
    // The date line is the locale's long date, the times the chosen clock's.
    const QStringList lines =
        dayTooltipText(dayRow(newYork(), {2025, 3, 1}), {}, ClockStyle::TwentyFour).split('\n');
    // The date line follows the process's QLocale, not the translation, so it is compared with
    // QLocale's own long format.
    EXPECT_EQ(lines.front(), QLocale().toString(QDate(2025, 3, 1), QLocale::LongFormat));
    // The same day as the first case, on the 24-hour clock: "6:30a" becomes 06:30 and "5:47p"
    // becomes 17:47.
    EXPECT_EQ(lines.at(1), "Sonnenaufgang 06:30, Sonnenuntergang 17:47");
}

TEST(ClockBasisWords, EnglishIsTheTablesHeadingForEveryKind) {
    // find returns an owning pointer. The raw pointer taken from it stays valid only while
    // amsterdamRule lives, which is the whole test.
    const std::unique_ptr<ZoneDaylightSavingRule> amsterdamRule =
        ZoneDaylightSavingRule::find("Europe/Amsterdam");
    // Stops the test when the zone is unknown, before a null rule could stand in for the case
    // meant to carry a zone's rule.
    ASSERT_NE(amsterdamRule, nullptr);
    const DaylightSavingRule* amsterdam = amsterdamRule.get();
    const struct {
        const char* name;
        DstMode dst;
        const DaylightSavingRule* rule;
        bool standardTime;
    } cases[] = {
        {"daylight saving by the United States rule", DstMode::Auto, nullptr, false},
        {"daylight saving by a zone's rule", DstMode::Auto, amsterdam, false},
        {"daylight-saving time all year", DstMode::On, nullptr, false},
        {"daylight saving off", DstMode::Off, nullptr, false},
        {"standard time asked for", DstMode::Auto, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each DST case is tried under two entries of the zone list, so the match does not hold
        // for one zone only.
        for (std::size_t zone : {std::size_t{9}, std::size_t{19}}) {
            TablePlace place = newYork();
            place.zoneEntry = std::string(zoneEntries()[zone]);
            place.dst = c.dst;
            place.rule = c.rule;
            // For every case, the window's English words for the clock basis must equal the
            // heading text the tables write.
            EXPECT_EQ(clockBasisWords(clockBasisOf(place, c.standardTime)).toStdString(),
                      clockBasisText(place, c.standardTime));
        }
    }
}

TEST(YearChartWords, SubtitleFollowsTheTranslation) {
    const TablePlace place = newYork();
    const std::string english = yearChart(place, 2026, std::nullopt).subtitle;
    // The subtitle joins the coordinates, the clock basis and the method with "; ".
    EXPECT_EQ(english,
              coordinatesText(place) + "; " + clockBasisText(place, false) + "; almanac method");
    const German german;
    // Same call after the translation is installed: the coordinates stay as they are, while the
    // clock basis and the method are worded in German.
    const std::string german_ = yearChart(place, 2026, std::nullopt).subtitle;
    EXPECT_EQ(german_, coordinatesText(place) +
                           "; Eastern Time (UTC-05:00), Sommerzeit wie in den Vereinigten "
                           "Staaten; Almanach-Methode");
    // With standard time asked for, the basis names the zone with "Normalzeit" and its UTC offset
    // instead of a daylight-saving rule.
    EXPECT_EQ(clockBasisWords(clockBasisOf(place, true)), "Eastern, Normalzeit (UTC-05:00)");
}

TEST(PictureClock, TimesInThePicturesFollowTheChosenClock) {
    DayChart chart = dayChart(newYork(), {2025, 3, 1}, std::nullopt);
    // The sunset is taken as UTC seconds, so every clock below formats the same moment.
    const std::int64_t sunset = sunEvent(chart, TrackMark::Set)->utcSeconds;
    // The classic clock and the 24-hour one keep the pictures' own "17:47".
    for (ClockStyle style : {ClockStyle::Classic, ClockStyle::TwentyFour}) {
        // Classic and 24-hour both give the charts the same 24-hour text. Only the locale clock
        // changes how a picture writes times.
        chart.clock = pictureClock(style);
        EXPECT_EQ(chartClockText(chart, sunset), "17:47");
    }
    chart.clock = pictureClock(ClockStyle::Locale);
    // The locale clock follows the default locale's short time format, so the expected text is
    // built by QLocale and not written out.
    EXPECT_EQ(chartClockText(chart, sunset),
              QLocale().toString(QTime(17, 47), QLocale::ShortFormat));
    YearChart year = yearChart(newYork(), 2025, std::nullopt);
    EXPECT_EQ(yearChartHourText(year, 6), "06:00");
    // Without a clock of its own, the year chart's hour axis keeps 24:00 at its end instead of
    // wrapping it to 00:00.
    EXPECT_EQ(yearChartHourText(year, 24), "24:00");
    // yearChartHourText hands the clock minutes, not hours: 18 becomes 1080, giving "18h", and 24
    // becomes 1440, giving 1440/60%24 = 0, so "0h".
    year.clock = [](int minute) { return QString("%1h").arg(minute / 60 % 24); };
    EXPECT_EQ(yearChartHourText(year, 18), "18h");
    EXPECT_EQ(yearChartHourText(year, 24), "0h");
}

TEST(DayChartTitle, DateFollowsTheTranslationsFormat) {
    EXPECT_EQ(dayChartTitle("Denver, CO", {2026, 12, 21}), "Denver, CO, 21 December 2026");
    const German german;
    // The month name comes from QLocale, so the check holds whatever the locale's spelling. Only
    // the translation's day-month-year order with "21." is fixed.
    EXPECT_EQ(dayChartTitle("Denver, CO", {2026, 12, 21}),
              "Denver, CO, 21. " + QLocale().monthName(12) + " 2026");
}

CityRecord denver() {
    // A record that composes cleanly, as the last check of the next test confirms. Each case there
    // breaks exactly one field.
    return {"Denver", " CO", "N", "39", "44", "W", "104", "59", "MST", true, ""};
}

TEST(CityRefusalWords, EachReasonReadsAsTheCommandLineAndTheWindowSayIt) {
    const struct {
        const char* name;
        std::function<void(CityRecord&)> change;
        const char* text;
        const char* field;
    } cases[] = {
        {"empty name", [](CityRecord& r) { r.name = " "; }, "City name is empty.", "city name"},
        {"comment", [](CityRecord& r) { r.name = "*Town"; }, "City name must not begin with \"*\".",
         "city name"},
        {"TAB in name", [](CityRecord& r) { r.name = "A\tB"; },
         "City name must not hold a TAB or a line break.", "city name"},
        {"control in name", [](CityRecord& r) { r.name = "A\x1b"; },
         "City name must not hold a control character.", "city name"},
        {"comma in name", [](CityRecord& r) { r.name = "Paris,Ile"; },
         "City name must not hold a comma.", "city name"},
        {"name outside the code page", [](CityRecord& r) { r.name = "R\u012Bga"; },
         "City name holds \"\u012B\" (U+012B), which a city file cannot store.", "city name"},
        {"name not UTF-8", [](CityRecord& r) { r.name = "Lima\xFF"; },
         "City name holds byte 0xFF (not valid UTF-8), which a city file cannot store.",
         "city name"},
        {"LF in state", [](CityRecord& r) { r.region = " C\nO"; },
         "State or country must not hold a TAB or a line break.", "state or country"},
        {"bell in state", [](CityRecord& r) { r.region = " C\aO"; },
         "State or country must not hold a control character.", "state or country"},
        {"state outside the code page", [](CityRecord& r) { r.region = " \u0141\u00F3d\u017A"; },
         "State or country holds \"\u0141\" (U+0141), which a city file cannot store.",
         "state or country"},
        {"state not UTF-8", [](CityRecord& r) { r.region = " \xFE"; },
         "State or country holds byte 0xFE (not valid UTF-8), which a city file cannot store.",
         "state or country"},
        {"state too long", [](CityRecord& r) { r.region = std::string(29973, 's'); },
         "State or country is longer than 29971 characters.", "state or country"},
        {"zone id", [](CityRecord& r) { r.zoneId = "Europe/Z\u00FCrich"; },
         "Time zone id must be ASCII letters, digits and \"/_+-.\" only.", "time zone id"},
        {"latitude direction", [](CityRecord& r) { r.latDir = "n"; },
         "Latitude direction must be \"N\" or \"S\".", "latitude direction"},
        {"latitude degrees", [](CityRecord& r) { r.latDeg = "123"; },
         "Latitude degrees must be one or two digits.", "latitude degrees"},
        {"latitude minutes", [](CityRecord& r) { r.latMin = "x"; },
         "Latitude minutes must be one or two digits.", "latitude minutes"},
        {"longitude direction", [](CityRecord& r) { r.longDir = "S"; },
         "Longitude direction must be \"E\" or \"W\".", "longitude direction"},
        {"longitude degrees", [](CityRecord& r) { r.longDeg = "1040"; },
         "Longitude degrees must be one to three digits.", "longitude degrees"},
        {"longitude minutes", [](CityRecord& r) { r.longMin = ""; },
         "Longitude minutes must be one or two digits.", "longitude minutes"},
        {"zone code line break", [](CityRecord& r) { r.zoneCode = "M\nT"; },
         "Time zone code must not hold a TAB or a line break.", "time zone"},
        {"zone code outside the code page", [](CityRecord& r) { r.zoneCode = "M\u0101T"; },
         "Time zone holds \"\u0101\" (U+0101), which a city file cannot store.", "time zone"},
        {"zone code not UTF-8", [](CityRecord& r) { r.zoneCode = "M\xFFT"; },
         "Time zone holds byte 0xFF (not valid UTF-8), which a city file cannot store.",
         "time zone"},
        {"zone code short", [](CityRecord& r) { r.zoneCode = "MS"; },
         "Time zone code must be three characters.", "time zone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh good record, so exactly one field is wrong. The refusal
        // must then both give the reason and name that field.
        CityRecord record = denver();
        c.change(record);
        const ComposeResult result = composeDataLine(record);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(cityRefusalText(result), QString::fromUtf8(c.text));
        EXPECT_EQ(cityFieldText(result.field), c.field);
    }
    // An unbroken record gives an empty refusal text.
    EXPECT_EQ(cityRefusalText(composeDataLine(denver())), "");
}

class CityRefusalBox : public AppFixture {};

TEST_F(CityRefusalBox, ReadsInTheTranslation) {
    writeFile("city.txt", defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST Y ")));
    start();
    // No message before the click, so the single message counted afterwards is the refusal.
    ASSERT_TRUE(messages.isEmpty());
    showDialog();
    QLineEdit* latDeg = box("LatDeg");
    ASSERT_NE(latDeg, nullptr);
    // Select-all and Backspace empty the latitude degrees through key events, as a user would.
    latDeg->selectAll();
    QTest::keyClick(latDeg, Qt::Key_Backspace);
    ASSERT_TRUE(latDeg->text().isEmpty());
    // The translation goes in only after the dialog is shown. The German text therefore proves the
    // refusal is worded when Add is clicked.
    const German german;
    click(form(), "cmdAdd");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(),
              "Die Breitengrade müssen ein- oder zweistellig sein.\n\nKorrigieren Sie die "
              "Breitengrade und versuchen Sie es erneut; es wurde nichts geschrieben.");
}

// A good reminder's object, as the file holds it.
QJsonObject goodReminder(int id) {
    // The reminder is written with the file writer and parsed back. Each case then changes exactly
    // the JSON the writer produces.
    StoredReminder reminder;
    reminder.id = id;
    reminder.event = "sunset";
    reminder.offsetMinutes = -30;
    reminder.placeName = "Denver, CO";
    reminder.latitude = "39.44";
    reminder.longitude = "104.59";
    reminder.zoneEntry = QString::fromUtf8(zoneEntries()[7].data());
    // The writer takes a list; its one reminder is the first entry of the file's "reminders"
    // array.
    const QJsonDocument file = QJsonDocument::fromJson(reminderFileBytes({reminder}));
    return file.object().value("reminders").toArray().at(0).toObject();
}

TEST(ReminderFaultWords, EachReasonReadsAsCrepuskRemindersSaysIt) {
    using Change = std::function<void(QJsonObject&)>;
    const auto inPlace = [](const char* key, QJsonValue value) {
        // value() hands out a copy of "place", so the changed copy must be inserted back or the
        // change would be lost.
        return Change([key, value](QJsonObject& reminder) {
            QJsonObject place = reminder.value("place").toObject();
            place.insert(key, value);
            reminder.insert("place", place);
        });
    };
    const auto set = [](const char* key, QJsonValue value) {
        // Changes or adds one top-level field of the reminder.
        return Change([key, value](QJsonObject& reminder) { reminder.insert(key, value); });
    };
    const struct {
        const char* name;
        Change change;
        const char* text;
    } cases[] = {
        {"id out of range", set("id", 0),
         "reminder 1 of the list: \"id\" is not a whole number from 1 to 1000000"},
        {"event missing", [](QJsonObject& r) { r.remove("event"); },
         "reminder 1 of the list: \"event\" is missing"},
        {"event not a text", set("event", 5), "reminder 1 of the list: \"event\" is not a text"},
        {"no such event", set("event", "sundown"),
         "reminder 1 of the list: \"event\" \"sundown\" is no event"},
        {"offset", set("offset", "-30"),
         "reminder 1 of the list: \"offset\" \"-30\" is not [+-]H:MM up to 24:00"},
        {"enabled", set("enabled", "yes"),
         "reminder 1 of the list: \"enabled\" is not true or false"},
        {"place", set("place", 3), "reminder 1 of the list: \"place\" is not an object"},
        {"latitude", inPlace("latitude", "95.00"),
         "reminder 1 of the list: \"place.latitude\" is not [-]D.MM"},
        {"longitude missing",
         [](QJsonObject& r) {
             // Same copy-and-put-back as inPlace, but removing the key.
             QJsonObject place = r.value("place").toObject();
             place.remove("longitude");
             r.insert("place", place);
         },
         "reminder 1 of the list: \"place.longitude\" is missing"},
        {"zone", inPlace("zone", "Mars"),
         "reminder 1 of the list: \"place.zone\" is not a zone of the list"},
        {"dst", inPlace("dst", "maybe"),
         "reminder 1 of the list: \"place.dst\" \"maybe\" is not auto, on or off"},
        {"method", inPlace("method", "guess"),
         "reminder 1 of the list: \"place.method\" \"guess\" is not almanac or precise"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject reminder = goodReminder(1);
        c.change(reminder);
        // The broken reminder is followed by a good one with id 2. The good one must still be
        // read, and the broken one alone must be reported.
        const QByteArray bytes =
            QJsonDocument(QJsonObject{{"reminders", QJsonArray{reminder, goodReminder(2)}}})
                .toJson();
        const ReminderFileRead read = readReminderBytes(bytes);
        EXPECT_TRUE(read.unreadable.isEmpty());
        EXPECT_EQ(read.reminders.size(), 1u);
        ASSERT_EQ(read.faults.size(), 1u);
        // Reminders are counted by their position in the list, from 1, not by their id.
        EXPECT_EQ(read.faults.front().reminder, 1);
        EXPECT_EQ(read.problems, QStringList{c.text});
    }
    // A reminder that is no object, and a number used twice.
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{"reminders", QJsonArray{5, goodReminder(1), goodReminder(1)}}})
            .toJson();
    // Positions count the non-object too: the 5 is reminder 1, and the second use of id 1 is
    // reminder 3. The first use of id 1 is kept without a fault.
    EXPECT_EQ(readReminderBytes(bytes).problems,
              (QStringList{"reminder 1 of the list: it is not an object",
                           "reminder 3 of the list: \"id\" 1 is the number of an earlier "
                           "reminder too"}));
    // The file as a whole: not JSON (the parser's reason after the line), no list.
    const ReminderFileRead broken = readReminderBytes("{\n\"reminders\": [\n");
    ASSERT_TRUE(broken.unreadableFault.has_value());
    EXPECT_EQ(broken.unreadableFault->reason, ReminderFault::Reason::NotJson);
    EXPECT_TRUE(broken.unreadable.startsWith("line 3: ")) << broken.unreadable.toStdString();
    // Valid JSON without a "reminders" key is a whole-file fault, not a fault of any one reminder.
    EXPECT_EQ(readReminderBytes("{\"list\": []}").unreadable, "it holds no \"reminders\" list");
    // The size in the text comes from the fault's own string field, "4" here, with no number
    // computed.
    EXPECT_EQ(reminderFaultText({ReminderFault::Reason::TooLarge, 0, {}, "4", 0}),
              "it is larger than 4 MB");
}

}  // namespace
}  // namespace crepusk::testing
