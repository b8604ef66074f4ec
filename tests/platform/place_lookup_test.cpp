// SPDX-License-Identifier: GPL-3.0-or-later
// Finding places by name in the system's gazetteer, and a found place as the
// dialog's boxes and a table's place.

#include <gtest/gtest.h>

#include <QtGlobal>
#include <cmath>

#include "cities/city_line.h"
#include "cities/code_page.h"
#include "platform/city_refusal_text.h"
#include "platform/found_place.h"
#include "platform/gazetteer_source.h"
#include "platform/place_lookup.h"

namespace crepusk::testing {
namespace {

struct LookupCase {
    const char* name;
    const char* text;
    // The best match's name, state and country; nullptr: no match at all.
    const char* place;
    const char* state;
    const char* country;
};

TEST(PlaceLookup, BestMatchForEachText) {
    const LookupCase cases[] = {
        {"unique town", "Utrecht", "Utrecht", "Utrecht", "Netherlands"},
        {"ambiguous name, most people first", "Springfield", "Springfield", "Missouri",
         "United States of America"},
        {"name and state", "Springfield, Illinois", "Springfield", "Illinois",
         "United States of America"},
        {"name and country", "Paris, France", "Paris", "Île-de-France Region", "France"},
        {"name and country, another country", "Paris, United States", "Paris", "Texas",
         "United States of America"},
        {"mixed case", "tROMSø", "Tromsø", "Troms og Finnmark", "Norway"},
        {"letters beyond ASCII typed plainly", "tromso", "Tromsø", "Troms og Finnmark", "Norway"},
        {"accents typed, none stored", "Zürich", "Zurich", "Canton of Zurich", "Switzerland"},
        {"later word of the name", "York, New York", "New York", "New York",
         "United States of America"},
        {"blanks around the text", "  Kathmandu  ", "Kathmandu", "Bagmati Province", "Nepal"},
        {"no match", "Qqqzzx", nullptr, nullptr, nullptr},
        {"qualifier that matches nothing", "Utrecht, Peru", nullptr, nullptr, nullptr},
        {"empty text", "", nullptr, nullptr, nullptr},
        {"blank text", "   ", nullptr, nullptr, nullptr},
        {"a comma alone", ",", nullptr, nullptr, nullptr},
    };
    const PlaceIndex& places = systemPlaces();
    ASSERT_GT(places.size(), 20000u) << "the gazetteer (libgeonames) holds too few places";
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<GazetteerRecord> found = places.find(QString::fromUtf8(c.text), 5);
        if (!c.place) {
            EXPECT_TRUE(found.empty()) << found.front().name;
            continue;
        }
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().name, c.place);
        EXPECT_EQ(found.front().state, c.state);
        EXPECT_EQ(found.front().country, c.country);
    }
}

GazetteerRecord record(const char* name, const char* state, unsigned population) {
    return {name, state, "Testland", "Etc/UTC", 0, 0, population};
}

TEST(PlaceLookup, RanksEqualThenPrefixThenWordThenPeople) {
    const PlaceIndex places({record("West Ash", "A", 900), record("Ashford", "B", 500),
                             record("Ash", "C", 10), record("Ashton", "D", 800),
                             record("Ash", "E", 20), record("Cash", "F", 5000)});
    std::vector<std::string> order;
    for (const GazetteerRecord& r : places.find("ash", 10)) order.push_back(r.name + "/" + r.state);
    EXPECT_EQ(order,
              (std::vector<std::string>{"Ash/E", "Ash/C", "Ashton/D", "Ashford/B", "West Ash/A"}));
    EXPECT_EQ(places.find("ash", 2).size(), 2u);
    EXPECT_TRUE(places.find("ash", 0).empty());
    EXPECT_EQ(places.find("ash, d", 10).size(), 1u);
    EXPECT_EQ(places.find("ash, testl", 10).size(), 5u);
}

// In scripts beyond Latin a word starts after a blank or a hyphen, never in
// the middle of a word: each byte of such a letter continues the word.
TEST(PlaceLookup, WordStartsInOtherScripts) {
    const PlaceIndex places({record("Новосибирск", "A", 1600), record("Санкт-Петербург", "B", 5000),
                             record("Αθήνα", "C", 600), record("Νέα Σμύρνη", "D", 70),
                             record("北京", "E", 20000), record("東京", "F", 14000)});
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"ирск", {}},
        {"ново", {"Новосибирск"}},
        {"петер", {"Санкт-Петербург"}},
        {"тербург", {}},
        {"θηνα", {}},
        {"αθηνα", {"Αθήνα"}},
        {"σμυρνη", {"Νέα Σμύρνη"}},
        {"京", {}},
        {"北", {"北京"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const GazetteerRecord& r : places.find(QString::fromUtf8(c.text), 10)) {
            names.push_back(r.name);
        }
        EXPECT_EQ(names, c.found) << c.text;
    }
}

TEST(PlaceLookup, FoldsCaseAndAccents) {
    EXPECT_EQ(foldForSearch(QString::fromUtf8("ŁÓDŹ")), "lodz");
    EXPECT_EQ(foldForSearch(QString::fromUtf8("Straße  Æbeltoft")), "strasse aebeltoft");
}

struct PlaceCase {
    const char* text;
    const char* displayName;
    const char* fields;  // the city line's fixed columns as written
    int standardOffsetMinutes;
    bool inTable;
};

// Each found place reads back through the city file writer and reader as
// the dialog's boxes hold it, and becomes a table's place at its own offset.
TEST(FoundPlace, ReadsBackThroughTheCityFile) {
    const PlaceCase cases[] = {
        {"Utrecht", "Utrecht, Netherlands", "N52 05 E005 07 WUT Y", 60, true},
        {"Tromsø", "Tromsø, Norway", "N69 39 E018 57 WUT Y", 60, true},
        {"Springfield, Illinois", "Springfield, United States of America", "N39 48 W089 39 CST Y",
         -360, true},
        {"Kathmandu", "Kathmandu, Nepal", "N27 42 E085 19 ", 345, false},
        {"Perth, Western Australia", "Perth, Australia", "S31 57 E115 52 E08 N", 480, true},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto found = systemPlaces().find(QString::fromUtf8(c.text), 1);
        ASSERT_EQ(found.size(), 1u);
        const FoundPlace place = foundPlaceOf(found.front(), 2026);
        EXPECT_TRUE(place.zoneKnown);
        EXPECT_EQ(displayNameOf(place), c.displayName);
        EXPECT_EQ(place.standardOffsetMinutes, c.standardOffsetMinutes);
        EXPECT_EQ(place.zoneNumber > 0, c.inTable);
        const TablePlace table = tablePlaceOf(place);
        EXPECT_EQ(table.name, c.displayName);
        if (!c.inTable) {
            EXPECT_EQ(table.zoneEntry, found.front().zoneId + " ()  +5:45");
            EXPECT_TRUE(place.record.zoneCode.empty());
            continue;
        }
        const ComposeResult line = composeDataLine(place.record);
        ASSERT_TRUE(line.ok()) << cityRefusalText(line).toStdString();
        const CityEntry entry = splitDataLine(line.line);
        EXPECT_EQ(cp1252ToUtf8(entry.displayName), c.displayName);
        EXPECT_EQ(cp1252ToUtf8(entry.dataPart.substr(0, std::string(c.fields).size())), c.fields);
        EXPECT_EQ(readZoneId(entry.dataPart), found.front().zoneId);
    }
}

// The gazetteer names its places in the desktop's language (through the
// library's gettext catalogue), and a place so named is written to a city
// file as the window shows it.
TEST(FoundPlace, NamesFollowTheLanguageAndAreSavedAsShown) {
    const QByteArray before = qgetenv("LANGUAGE");
    const auto munich = [] {
        for (const GazetteerRecord& r : readGazetteer()) {
            if (r.zoneId == "Europe/Berlin" && std::abs(r.latitudeDeg - 48.137) < 0.01 &&
                std::abs(r.longitudeDeg - 11.575) < 0.01) {
                return r;
            }
        }
        return GazetteerRecord{};
    };
    // gettext keeps a text once translated for the rest of the process, so
    // one language a process: the English names are the other tests'.
    qputenv("LANGUAGE", "de");
    const GazetteerRecord german = munich();
    before.isNull() ? qunsetenv("LANGUAGE") : qputenv("LANGUAGE", before);
    ASSERT_EQ(german.name, "München");
    EXPECT_EQ(german.country, "Deutschland");

    const FoundPlace place = foundPlaceOf(german, 2026);
    const ComposeResult line = composeDataLine(place.record);
    ASSERT_TRUE(line.ok()) << cityRefusalText(line).toStdString();
    EXPECT_EQ(cp1252ToUtf8(splitDataLine(line.line).displayName), "München, Deutschland");
}

}  // namespace
}  // namespace crepusk::testing
