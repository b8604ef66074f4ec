// SPDX-License-Identifier: GPL-3.0-or-later
// The texts for people follow the loaded translation, and nothing else does:
// a calendar file changes in its SUMMARY and DESCRIPTION lines only, and
// crepusk-table's usage errors are looked up under the context the
// translators get them in. The German texts are tests/data/translations.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "civil/zone_table.h"
#include "cli/table_options.h"
#include "platform/calendar_wording.h"
#include "solar/precise_sky.h"
#include "support/texts.h"
#include "tables/day_columns.h"
#include "tables/day_table.h"
#include "tables/ics_writer.h"
#include "tables/seasons_table.h"
#include "tables/seasons_writer.h"

namespace crepusk {
namespace {

// The German test translation, installed for the life of the object.
class German final {
public:
    German() {
        EXPECT_TRUE(m_translator.load(QString::fromUtf8(CREPUSK_TEST_TRANSLATION)));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~German() { QCoreApplication::removeTranslator(&m_translator); }
    German(const German&) = delete;
    German& operator=(const German&) = delete;

private:
    QTranslator m_translator;
};

TablePlace newYork() {
    TablePlace place{"New York, NY", "74.00", "40.45", std::string(zoneEntries()[9]),
                     DstMode::Auto,  nullptr};
    place.moon = true;
    return place;
}

// Sunrise, sunset and the moon's events, each with an alarm.
std::string calendarOf(const TablePlace& place, const IcsWording& wording) {
    ColumnSet columns = defaultIcsColumns();
    for (const DayColumn* column : moonColumns()) {
        if (column->icsEvents) columns.push_back(column);
    }
    const std::vector<DayRow> rows = dayTable(place, {2026, 3, 1}, {2026, 3, 4});
    return writeIcs(place, rows, UtcTime{{2026, 1, 1}, 12, 0, 0}, "2.0", nullptr, columns, -30,
                    wording);
}

std::string seasonsOf(const TablePlace& place, const IcsWording& wording) {
    return writeSeasonsIcs(place, 2026, seasonRows(place, 2026), UtcTime{{2026, 1, 1}, 12, 0, 0},
                           "2.0", wording);
}

// The content lines of a calendar, unfolded.
std::vector<std::string> contentLines(std::string text) {
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

bool isForPeople(const std::string& line) {
    return line.starts_with("SUMMARY:") || line.starts_with("DESCRIPTION:");
}

TEST(CalendarWording, WithoutATranslationIsTheEnglishByteForByte) {
    TablePlace place = newYork();
    EXPECT_EQ(calendarOf(place, translatedIcsWording()), calendarOf(place, englishIcsWording()));
    EXPECT_EQ(seasonsOf(place, translatedIcsWording()), seasonsOf(place, englishIcsWording()));
    place.sky = &preciseSky();
    EXPECT_EQ(calendarOf(place, translatedIcsWording()), calendarOf(place, englishIcsWording()));
}

TEST(CalendarWording, ATranslationChangesTheTextsForPeopleAndNoOtherLine) {
    TablePlace place = newYork();
    place.sky = &preciseSky();
    const German german;
    for (const auto& [english, translated] :
         {std::pair{calendarOf(place, englishIcsWording()),
                    calendarOf(place, translatedIcsWording())},
          std::pair{seasonsOf(place, englishIcsWording()),
                    seasonsOf(place, translatedIcsWording())}}) {
        const std::vector<std::string> before = contentLines(english);
        const std::vector<std::string> after = contentLines(translated);
        ASSERT_EQ(before.size(), after.size());
        int forPeople = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE(before[i]);
            ASSERT_EQ(isForPeople(before[i]), isForPeople(after[i]));
            if (isForPeople(before[i])) {
                ++forPeople;
                EXPECT_NE(before[i], after[i]);
            } else {
                EXPECT_EQ(before[i], after[i]);
            }
        }
        EXPECT_GT(forPeople, 4);
    }
    const std::string text = calendarOf(place, translatedIcsWording());
    EXPECT_NE(text.find("SUMMARY:Sonnenaufgang in New York\\, NY\r\n"), std::string::npos);
    EXPECT_NE(text.find(" Ortszeit (UTC-05:00)\\; genaue Methode\r\n"), std::string::npos);
    // A name the translation lacks stays English inside the translated sentence.
    EXPECT_NE(text.find("SUMMARY:Moonrise in New York\\, NY\r\n"), std::string::npos);
    EXPECT_NE(
        seasonsOf(place, translatedIcsWording()).find("SUMMARY:Frühlings-Tagundnachtgleiche\r\n"),
        std::string::npos);
}

TEST(CommandLineTexts, UsageErrorsFollowTheTranslation) {
    const QStringList badDst{"--dst", "sometimes"};
    const QStringList badDate{"--date", "2026-02-30x"};
    const CivilDate today{2026, 3, 1};
    EXPECT_EQ(parseTableOptions(badDst, today).error,
              "--dst takes auto, on or off, not \"sometimes\"");
    const German german;
    EXPECT_EQ(parseTableOptions(badDst, today).error,
              QString::fromUtf8("--dst nimmt auto, on oder off, nicht „sometimes“"));
    // A part of a sentence kept apart from it is translated too.
    EXPECT_EQ(parseTableOptions(badDate, today).error,
              QString::fromUtf8("--date nimmt JJJJ-MM-TT, etwa 2025-03-01, nicht „2026-02-30x“"));
}

}  // namespace
}  // namespace crepusk
