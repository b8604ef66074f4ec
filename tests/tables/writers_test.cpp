// SPDX-License-Identifier: GPL-3.0-or-later
// The table writers: exact texts where a person or a program reads them,
// the standards' rules (quoting, escaping, folding) case by case. Real
// parsers read whole files in the command-line program's tests.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "civil/zone_table.h"
#include "tables/csv_writer.h"
#include "tables/ics_writer.h"
#include "tables/json_writer.h"
#include "tables/table_text.h"
#include "tables/text_table.h"

namespace crepusk {
namespace {

// Takes the zone as its 1-based number in zoneEntries instead of a code.
TablePlace place(std::string name, std::string longitude, std::string latitude, int zone,
                 DstMode dst) {
    return {std::move(name),
            std::move(longitude),
            std::move(latitude),
            std::string(zoneEntries()[static_cast<std::size_t>(zone - 1)]),
            dst,
            nullptr};
}

const TablePlace kNewYork = place("New York, NY", "74.00", "40.45", 10, DstMode::Auto);
const TablePlace kLongyearbyen = place("Longyearbyen", "-15.38", "78.13", 20, DstMode::Off);

// Splits text at each end marker and drops the markers, so "a\r\nb\r\n" gives {"a", "b"}; a
// trailing piece with no end marker is not returned but is reported.
std::vector<std::string> linesOf(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(end, start)) != std::string::npos;
         start = at + end.size()) {
        lines.push_back(text.substr(start, at - start));
    }
    // start stops short of the size only when text is left after the last marker.
    EXPECT_EQ(start, text.size()) << "text does not end with a line end";
    return lines;
}

TEST(CsvWriter, HeaderAndWorkedExample) {
    const auto rows = dayTable(kNewYork, {2025, 3, 1}, {2025, 3, 9});
    const auto lines = linesOf(writeCsv(rows), "\r\n");
    // Nine days give the header plus nine rows.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0],
              "date,sunrise,sunset,day_length,civil_dawn,civil_dusk,nautical_dawn,nautical_dusk,"
              "astronomical_dawn,astronomical_dusk,utc_offset,note");
    // Day length 11:17 is 17:47 less 06:30, and an empty note leaves a trailing comma.
    EXPECT_EQ(lines[1], "2025-03-01,06:30,17:47,11:17,06:03,18:15,05:31,18:46,05:00,19:18,-05:00,");
    // On the switch day the offset becomes -04:00 and the note names the change.
    EXPECT_EQ(lines[9],
              "2025-03-09,07:18,18:56,11:38,06:51,19:23,06:19,19:55,05:47,20:27,-04:00,"
              "daylight saving starts");
    // A polar day: empty times, the lengths and the note.
    const DayRow midsummer = dayRow(kLongyearbyen, {2025, 6, 21});
    // A one-row span; index 1 is that row, after the header.
    EXPECT_EQ(linesOf(writeCsv(std::span(&midsummer, 1)), "\r\n")[1],
              "2025-06-21,,,24:00,,,,,,,+01:00,sun up all day");
}

// Only a comma, a double quote or a line break make csvField quote a field, and quotes inside are
// doubled; a semicolon stays bare.
TEST(CsvWriter, FieldQuoting) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"plain", "plain"},
                 {"", ""},
                 {"a,b", "\"a,b\""},
                 {"say \"hi\"", "\"say \"\"hi\"\"\""},
                 {"two\nlines", "\"two\nlines\""},
                 {"a; b", "a; b"}};
    for (const auto& c : cases) EXPECT_EQ(csvField(c.in), c.out) << c.in;
}

TEST(JsonWriter, NullForNoEventAndEscapes) {
    const DayRow rows[] = {dayRow(kNewYork, {2025, 3, 1}), dayRow(kLongyearbyen, {2025, 12, 21})};
    const std::string json = writeJson(rows);
    EXPECT_NE(json.find("{\"date\": \"2025-03-01\", \"sunrise\": \"06:30\", \"sunset\": \"17:47\", "
                        "\"day_length\": \"11:17\""),
              std::string::npos)
        << json;
    // At Longyearbyen's polar night the times become null and the day length 00:00.
    EXPECT_NE(json.find("\"sunrise\": null, \"sunset\": null, \"day_length\": \"00:00\""),
              std::string::npos)
        << json;
    // The last object closes the array with "]\n" and has no trailing comma.
    EXPECT_NE(json.find("\"note\": \"sun down all day\"}\n]\n"), std::string::npos) << json;
    EXPECT_EQ(writeJson({}), "[]\n");
    EXPECT_EQ(jsonString("a\"b\\c\nd\x01é"), "\"a\\\"b\\\\c\\nd\\u0001é\"");
}

TEST(IcsWriter, EventsInUtcWithStableIds) {
    const auto rows = dayTable(kNewYork, {2025, 3, 1}, {2025, 3, 9});
    // The date, then hour 3, minute 4 and second 5, which the DTSTAMP line shows as
    // 20250102T030405Z.
    const UtcTime stamp{{2025, 1, 2}, 3, 4, 5};
    const std::string ics = writeIcs(kNewYork, rows, stamp, "2.0.8");
    const auto lines = linesOf(ics, "\r\n");
    // 75 octets is the folding limit every written line must keep.
    for (const std::string& line : lines) EXPECT_LE(line.size(), 75u) << line;
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    EXPECT_NE(ics.find("\r\nVERSION:2.0\r\n"), std::string::npos);
    EXPECT_NE(ics.find("\r\nPRODID:-//Crepusk//crepusk-table 2.0.8//EN\r\n"), std::string::npos);
    EXPECT_NE(ics.find("\r\nDTSTAMP:20250102T030405Z\r\n"), std::string::npos);
    // 06:30 and 17:47 Eastern standard time; on the switch day 07:18 daylight time.
    EXPECT_NE(ics.find("DTSTART:20250301T113000Z\r\nDURATION:PT0S\r\n"
                       "SUMMARY:Sunrise at New York\\, NY\r\n"),
              std::string::npos);
    EXPECT_NE(ics.find("DTSTART:20250301T224700Z\r\nDURATION:PT0S\r\n"
                       "SUMMARY:Sunset at New York\\, NY\r\n"),
              std::string::npos);
    // 07:18 EDT plus 4 h is 11:18Z.
    EXPECT_NE(ics.find("DTSTART:20250309T111800Z"), std::string::npos);

    // The same place, day and kind give the same UID on every run and with
    // any daylight-saving choice, though the rows then differ in their
    // daylight saving and times; another place, day or kind another one.
    const auto uidOf = [](const std::string& text, const std::string& kind) {
        const std::size_t at = text.find("UID:" + kind);
        return text.substr(at, text.find("\r\n", at) - at);
    };
    const DstMode modes[] = {DstMode::Auto, DstMode::On, DstMode::Off};
    std::vector<std::string> julyUids, julyClocks;
    for (const DstMode mode : modes) {
        TablePlace chosen = kNewYork;
        chosen.dst = mode;
        const DayRow july = dayRow(chosen, {2025, 7, 1});
        const std::string text = writeIcs(chosen, std::span(&july, 1), stamp, "2.0.8");
        julyUids.push_back(uidOf(text, "sunrise"));
        // 48 characters from DESCRIPTION hold the local clock text, which shows whether daylight
        // time was applied.
        julyClocks.push_back(text.substr(text.find("DESCRIPTION:"), 48));
    }
    EXPECT_EQ(julyUids[0], julyUids[1]);
    EXPECT_EQ(julyUids[0], julyUids[2]);
    EXPECT_EQ(julyClocks[0], julyClocks[1]);
    // In July, Auto and On both apply daylight time while Off does not, so the UIDs match across
    // rows that differ.
    EXPECT_NE(julyClocks[0], julyClocks[2]) << "the rows must differ in daylight saving";
    TablePlace standard = kNewYork;
    standard.dst = DstMode::Off;
    const auto standardRows = dayTable(standard, {2025, 3, 1}, {2025, 3, 1});
    // A standard-time-only table of the first day gives the same sunrise UID as the Auto table's
    // first sunrise.
    EXPECT_EQ(uidOf(ics, "sunrise"),
              uidOf(writeIcs(standard, standardRows, stamp, "2.0.8"), "sunrise"));
    EXPECT_NE(uidOf(ics, "sunrise"), uidOf(ics, "sunset"));
    TablePlace other = kNewYork;
    // A latitude one hundredth away must change the UID.
    other.latitude = "40.46";
    EXPECT_NE(uidOf(ics, "sunrise"),
              uidOf(writeIcs(other, std::span(rows).first(1), stamp, "2.0.8"), "sunrise"));
}

// Every event ends where it starts; the chosen events are written in the
// order given, each with its alarm; the file is no scheduling message.
TEST(IcsWriter, ZeroLengthEventsChosenEventsAndAlarms) {
    const auto rows = dayTable(kNewYork, {2025, 3, 1}, {2025, 3, 2});
    const std::string plain = writeIcs(kNewYork, rows, {{2025, 1, 1}}, "x");
    EXPECT_EQ(plain.find("METHOD"), std::string::npos);
    EXPECT_EQ(plain.find("VALARM"), std::string::npos);
    const auto lines = linesOf(plain, "\r\n");
    std::size_t events = 0;
    // Stops one line early so lines[i + 1] exists.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].starts_with("DTSTART:")) {
            ++events;
            EXPECT_EQ(lines[i + 1], "DURATION:PT0S");
        }
    }
    EXPECT_EQ(events, 4u);  // sunrise and sunset of two days

    // Civil dusk comes before sunrise here, and the output keeps this order rather than the order
    // of the times.
    const ColumnSet chosen{findColumn("civil_dusk"), findColumn("sunrise")};
    const struct {
        int minutes;
        const char* trigger;
    } alarms[] = {{-30, "-PT30M"}, {75, "PT1H15M"}, {-120, "-PT2H"}, {0, "PT0M"}};
    for (const auto& alarm : alarms) {
        SCOPED_TRACE(alarm.trigger);
        const std::string ics = writeIcs(kNewYork, std::span(rows).first(1), {{2025, 1, 1}}, "x",
                                         nullptr, chosen, alarm.minutes);
        const std::size_t dusk = ics.find("SUMMARY:Civil dusk at New York");
        const std::size_t rise = ics.find("SUMMARY:Sunrise at New York");
        ASSERT_NE(dusk, std::string::npos);
        ASSERT_NE(rise, std::string::npos);
        EXPECT_LT(dusk, rise);
        // Sunset was not chosen, so it must not be written.
        EXPECT_EQ(ics.find("Sunset"), std::string::npos);
        EXPECT_NE(
            ics.find("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:" + std::string(alarm.trigger) +
                     "\r\nDESCRIPTION:Civil dusk at New York\\, NY\r\nEND:VALARM\r\n"
                     "END:VEVENT\r\n"),
            std::string::npos);
    }
}

TEST(IcsWriter, EventsAfterMidnightAndPolarDays) {
    // 135 degrees west on Eastern daylight time: the sunset of 21 June at
    // 00:30 local falls on 22 June, 04:30 UTC.
    const TablePlace west = place("West", "135.00", "40.45", 10, DstMode::On);
    const DayRow row = dayRow(west, {2025, 6, 21});
    // The sunset's local minute belongs to the next calendar day.
    ASSERT_EQ(row.sunset.dayOffset, 1);
    const std::string ics = writeIcs(west, std::span(&row, 1), {{2025, 1, 1}}, "x");
    // Eastern daylight time is UTC-4, so 240 minutes are added: 00:30 local, minute 30, becomes
    // 270, 04:30Z.
    const int minute = row.sunset.minuteOfDay + 240;
    // Room for the 24 characters of the line and the terminating null.
    char expected[40];
    std::snprintf(expected, sizeof expected, "DTSTART:20250622T%02d%02d00Z", minute / 60,
                  minute % 60);
    EXPECT_NE(ics.find(expected), std::string::npos) << ics;
    // An evening west of Greenwich on the same local day: New York's sunset
    // of 21 June, 20:31 daylight time, is 00:31 UTC on 22 June.
    const DayRow newYork = dayRow(kNewYork, {2025, 6, 21});
    // Here the local day has no offset, yet 20:31 plus 4 h is 24:31, which is 00:31 on the next
    // UTC date.
    ASSERT_EQ(newYork.sunset.dayOffset, 0);
    ASSERT_EQ(newYork.sunset.minuteOfDay, 20 * 60 + 31);
    EXPECT_NE(writeIcs(kNewYork, std::span(&newYork, 1), {{2025, 1, 1}}, "x")
                  .find("DTSTART:20250622T003100Z\r\nDURATION:PT0S\r\n"
                        "SUMMARY:Sunset at New York"),
              std::string::npos);
    // No event where the sun neither rises nor sets.
    const DayRow polar = dayRow(kLongyearbyen, {2025, 6, 21});
    // A polar day gives no sunrise or sunset, so there is no VEVENT.
    EXPECT_EQ(writeIcs(kLongyearbyen, std::span(&polar, 1), {{2025, 1, 1}}, "x").find("VEVENT"),
              std::string::npos);
}

// iCalendar dates run from 0001-01-01 to 9999-12-31: an event whose UTC date
// lies outside them is left out and named, and every other event is written.
TEST(IcsWriter, EventsOutsideTheCalendarsYearsAreLeftOut) {
    // Far west of its zone, the last sunset of 9999 falls on 10000-01-01 UTC;
    // in Tokyo the first sunrise of year 1 falls on 31 December of year 0.
    const TablePlace west = place("West", "135.00", "40.45", 10, DstMode::Off);
    // A negative longitude is east, so Tokyo's early-morning sunrise lies before midnight UTC.
    const TablePlace tokyo = place("Tokyo", "-139.45", "35.39", 34, DstMode::Off);
    const struct {
        const char* name;
        const TablePlace& place;
        CivilDate first, last;
        std::vector<std::string> leftOut;
    } cases[] = {
        {"west, end of 9999", west, {9999, 12, 30}, {9999, 12, 31}, {"sunset of 9999-12-31"}},
        {"west, start of year 1", west, {1, 1, 1}, {1, 1, 2}, {}},
        {"Tokyo, start of year 1", tokyo, {1, 1, 1}, {1, 1, 2}, {"sunrise of 0001-01-01"}},
        {"Tokyo, end of 9999", tokyo, {9999, 12, 30}, {9999, 12, 31}, {}},
        {"Tokyo, year 2", tokyo, {2, 1, 1}, {2, 1, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = dayTable(c.place, c.first, c.last);
        std::vector<std::string> leftOut;
        const std::string ics = writeIcs(c.place, rows, {{2025, 1, 1}}, "x", &leftOut);
        EXPECT_EQ(leftOut, c.leftOut);
        std::size_t starts = 0;
        for (const std::string& line : linesOf(ics, "\r\n")) {
            if (!line.starts_with("DTSTART:")) continue;
            ++starts;
            // "DTSTART:" is 8 characters, then YYYYMMDD, T, HHMMSS and Z: 8 + 8 + 1 + 6 + 1 = 24.
            EXPECT_EQ(line.size(), 24u) << line;  // DTSTART:YYYYMMDDTHHMMSSZ
            // Four-digit years compare as text in the same order as numbers.
            EXPECT_TRUE(line.substr(8, 4) >= "0001" && line.substr(8, 4) <= "9999") << line;
        }
        // Each row has a sunrise and a sunset, and each is either written or left out.
        EXPECT_EQ(starts + c.leftOut.size(), 2 * rows.size());
        // The file still ends with a whole event when the last one was left out.
        EXPECT_TRUE(ics.ends_with("END:VEVENT\r\nEND:VCALENDAR\r\n"));
    }
}

TEST(IcsWriter, TextEscapingAndFolding) {
    // Comma, semicolon and backslash get a backslash, a newline becomes \n, and the carriage
    // return is dropped.
    EXPECT_EQ(icsText("a,b;c\\d\ne\r"), "a\\,b\\;c\\\\d\\ne");
    // Other control characters, which TEXT may not hold, are dropped; TAB stays.
    EXPECT_EQ(icsText(std::string("a\x1b[31mb\x07\tc\x7f\0d", 13)), "a[31mb\tcd");
    // Lines fold at 75 octets; each continuation line starts with one space and carries 74 octets
    // more, so 152 octets take three lines.
    const struct {
        const char* name;
        std::string line;
        std::vector<std::string> folded;
    } cases[] = {
        {"short", "SUMMARY:x", {"SUMMARY:x"}},
        {"exactly 75", std::string(75, 'a'), {std::string(75, 'a')}},
        {"76", std::string(76, 'a'), {std::string(75, 'a'), " a"}},
        {"two folds",
         std::string(75 + 74 + 3, 'b'),
         {std::string(75, 'b'), " " + std::string(74, 'b'), " bbb"}},
        // A two-octet character across octet 75 moves whole to the next line.
        {"utf-8 kept whole", std::string(74, 'c') + "é", {std::string(74, 'c'), " é"}},
    };
    for (const auto& c : cases) {
        std::string joined;
        // Every folded piece, the last included, ends with CRLF.
        for (const std::string& part : c.folded) joined += part + "\r\n";
        EXPECT_EQ(icsFoldedLine(c.line), joined) << c.name;
    }
}

TEST(TextWriter, MonthTableIsAligned) {
    const auto rows = dayTable(kNewYork, {2025, 3, 1}, {2025, 3, 31});
    const auto lines = linesOf(writeTextMonth(kNewYork, rows, false), "\n");
    // Five heading lines, then one line for each day of March.
    ASSERT_EQ(lines.size(), 5u + 31u);
    EXPECT_EQ(lines[0], "Sunrise and sunset for New York, NY");
    // "40.45" is read as 40 degrees 45 minutes, and "74.00" as west.
    EXPECT_EQ(lines[1],
              "40°45′ N, 74°00′ W; Eastern Time (UTC-05:00), daylight saving as in the United "
              "States");
    EXPECT_EQ(lines[5],
              "2025-03-01  06:30  17:47  11:17    06:03  18:15  05:31  18:46  05:00  "
              "19:18  -05:00");
    // Every value sits under its heading.
    const std::string& heading = lines[4];
    // Each value must start in its heading's column with a space before it; the Note column may be
    // empty, so shorter lines are allowed for it.
    for (const char* title : {"Rise", "Set", "Length", "Dawn", "UTC", "Note"}) {
        const std::size_t column = heading.find(title);
        ASSERT_NE(column, std::string::npos) << title;
        for (std::size_t k = 5; k < lines.size(); ++k) {
            if (std::string(title) == "Note" && lines[k].size() <= column) continue;
            ASSERT_GT(lines[k].size(), column) << lines[k];
            EXPECT_NE(lines[k][column], ' ') << title << " in " << lines[k];
            EXPECT_EQ(lines[k][column - 1], ' ') << title << " in " << lines[k];
        }
    }
    EXPECT_NE(lines[13].find("daylight saving starts"), std::string::npos);
    const std::string polar =
        writeTextMonth(kLongyearbyen, dayTable(kLongyearbyen, {2025, 6, 1}, {2025, 6, 1}), true);
    // A polar day shows **** for both times and 24:00 for the length.
    EXPECT_NE(polar.find("2025-06-01   ****   ****  24:00"), std::string::npos) << polar;
    EXPECT_NE(polar.find("West European Standard Time (UTC+01:00)"), std::string::npos);
    // A name's control characters do not reach the terminal.
    const TablePlace odd = place("Odd\x1b[2J\aName", "74.00", "40.45", 10, DstMode::Auto);
    const std::vector<DayRow> oddRows = dayTable(odd, {2025, 3, 1}, {2025, 3, 1});
    EXPECT_TRUE(
        writeTextMonth(odd, oddRows, false).starts_with("Sunrise and sunset for Odd?[2J?Name\n"));
    EXPECT_TRUE(writeTextYear(odd, oddRows, false).starts_with("Odd?[2J?Name\n"));
}

// The legend of "****" and "----" closes a month table that shows either,
// also when only a twilight is polar, and no other.
TEST(TextWriter, MonthTableLegend) {
    const std::string legend =
        "\n**** the sun stays above the horizon (or the twilight's depth) all day;\n"
        "---- it stays below all day\n";
    // London in June stays in astronomical twilight all night, a case where only a twilight is
    // polar.
    const TablePlace london = place("London", "0.07", "51.30", 18, DstMode::Off);
    const struct {
        const char* name;
        const TablePlace& place;
        CivilDate first, last;
        bool legend;
    } cases[] = {
        {"polar day", kLongyearbyen, {2025, 6, 1}, {2025, 6, 3}, true},
        {"polar night", kLongyearbyen, {2025, 12, 1}, {2025, 12, 3}, true},
        {"astronomical twilight all night", london, {2025, 6, 20}, {2025, 6, 22}, true},
        {"no polar state", kNewYork, {2025, 3, 1}, {2025, 3, 31}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = writeTextMonth(c.place, dayTable(c.place, c.first, c.last), false);
        // The legend closes the table exactly when a polar state appears.
        EXPECT_EQ(text.ends_with(legend), c.legend) << text;
        if (!c.legend) {
            EXPECT_EQ(text.find("the sun stays"), std::string::npos);
        }
    }
}

TEST(TextWriter, YearTableLayout) {
    const auto rows = dayTable(kLongyearbyen, {2025, 1, 1}, {2025, 12, 31}, true);
    const auto lines = linesOf(writeTextYear(kLongyearbyen, rows, true), "\n");
    // Four header lines, three heading lines, 31 day lines and four closing lines.
    ASSERT_EQ(lines.size(), 4u + 3u + 31u + 4u);
    EXPECT_EQ(lines[0], "Longyearbyen");
    // "-15.38" east is shown as E015 38, latitude as N78 13.
    EXPECT_EQ(lines[1],
              "Location: E015 38, N78 13                          Rise and Set for the "
              "Sun for 2025");
    EXPECT_EQ(lines[2].substr(51), "West European Standard Time (UTC+01:00)");
    EXPECT_EQ(lines[4].substr(0, 40), "       Jan.       Feb.       Mar.       ");
    EXPECT_EQ(lines[5].substr(0, 26), "Day Rise  Set  Rise  Set  ");
    EXPECT_EQ(lines[6].substr(0, 26), "     h m  h m   h m  h m  ");
    // Day 01: polar night in January, times in March, midnight sun in June.
    const std::string& first = lines[7];
    EXPECT_EQ(first.substr(0, 4), "01  ");
    EXPECT_EQ(first.substr(4, 9), "---- ----");
    EXPECT_EQ(first.substr(4 + 2 * 11, 9), "0831 1553");
    EXPECT_EQ(first.substr(4 + 5 * 11, 9), "**** ****");
    // 29 to 31 February are blank; 31 April, June, September, November too.
    EXPECT_EQ(lines[7 + 28].substr(4 + 11, 11), std::string(11, ' '));
    const std::string& last = lines[7 + 30];
    for (int month : {2, 4, 6, 9, 11}) {
        EXPECT_EQ(last.substr(4 + (month - 1) * 11, 9), std::string(9, ' ')) << month;
    }
    // 4 for the day, 11 blocks of 11, and December's 9 characters without trailing padding: 134.
    EXPECT_EQ(last.size(), 4u + 11 * 11 + 9);
    EXPECT_EQ(lines[39].substr(0, 37), "(**** sun continuously above horizon)");
    // This closing line goes with Longyearbyen's DstMode::Off; the Auto place below ends
    // differently.
    EXPECT_EQ(lines.back(), "Add one hour for daylight time, if and when in use.");

    // The worked example's place in its own clock: 1 March 06:30 and 17:47.
    const auto newYork = dayTable(kNewYork, {2025, 1, 1}, {2025, 12, 31});
    const auto clock = linesOf(writeTextYear(kNewYork, newYork, false), "\n");
    // The March block of day 01 gives 06:30 and 17:47, as in the CSV example.
    EXPECT_EQ(clock[7].substr(4 + 2 * 11, 9), "0630 1747");
    EXPECT_EQ(clock.back(), "Daylight time is included on the days it is in use.");
}

}  // namespace
}  // namespace crepusk
