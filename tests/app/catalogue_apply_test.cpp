// SPDX-License-Identifier: GPL-3.0-or-later
// Applying a city: picking an entry of the city list fills the dialog's
// coordinates, zone, date and daylight-saving boxes, then recomputes.

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/catalogue.h"
#include "support/app_fixture.h"

namespace crepusk::testing {
namespace {

// Tests that choosing a row of the city list copies that record's columns into the location dialog
// and into the program state. Each test writes a CITIES.TXT whose first row is a neutral start
// city, starts the program and opens the dialog. It then picks a day, sometimes ticks DST by hand,
// and picks a later row. Finally it compares the coordinate boxes, zone list, daylight-saving
// boxes and flags, the label and the main window's location against the record. The cases cross
// the record's flag letter with a day inside or outside the window, and feed records cut short or
// with unknown zone codes.
const QString kFirstZone = "Bering Time (BST)  -11:00";
const QDate kSummerDay(2025, 7, 1);  // inside the 2025 daylight-saving window
// Outside the daylight-saving window, so a city flagged for automatic DST must end with the DST
// box cleared.
const QDate kWinterDay(2025, 1, 15);

class CatalogueApply : public AppFixture {
protected:
    // Starts over a full file whose first line is a neutral start city, so
    // that every other row is a new pick.
    void startWith(const std::string& lines) {
        // The start city is row 0, so picks start at row 1; the caller's lines are appended after
        // its CR LF and must end their own rows.
        writeFile("CITIES.TXT", cityLine("Start", " ST", "N10 00 W010 00 GMT N ") + "\r\n" + lines);
        start();
        // Any message here means a refused or partial load, which would make every later pick
        // compare against the wrong rows.
        ASSERT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        showDialog();
    }

    void setDstByHand(bool ticked) {
        // A click toggles the box, so it is clicked only when its state differs; an unconditional
        // click would undo a box already in the wanted state.
        if (form()->dstCk()->isChecked() != ticked) {
            QTest::mouseClick(form()->dstCk(), Qt::LeftButton);
        }
        ASSERT_EQ(form()->dstCk()->isChecked(), ticked);
    }

    // Every box, flag and selection an application writes.
    QStringList applied() {
        // Snapshot used to compare two applications; the zone list's count is included so that a
        // second apply refilling the list without clearing it would show.
        return coordinates() + QStringList{form()->tzList()->currentText(),
                                           QString::number(form()->tzList()->count()),
                                           form()->dstAutoCk()->isChecked() ? "auto" : "-",
                                           form()->dstCk()->isChecked() ? "dst" : "-",
                                           state().DSTOn ? "on" : "off",
                                           state().AutoDST ? "AutoDST" : "-",
                                           box("tbNow")->text(),
                                           form()->cityList()->text(),
                                           state().CurCity,
                                           label(),
                                           sunset(),
                                           mainWindow()->txtLocation()->text()};
    }
};

// One row of the DST table: after the pick the auto box must equal (flag == 'Y') and both the DST
// box and DSTOn must equal dstAfter.
struct DstCase {
    const char* name;
    QDate day;
    char flag;        // column 20 of the picked city
    bool handTicked;  // DSTCk as the user left it before the pick
    bool dstAfter;
    friend void PrintTo(const DstCase& c, std::ostream* os) { *os << c.name; }
};

class DaylightSavingOnPick : public CatalogueApply,
                             public ::testing::WithParamInterface<DstCase> {};

TEST_P(DaylightSavingOnPick, SetsBothBoxesAndDSTOn) {
    const DstCase& c = GetParam();
    // "N39 44 W104 59 MST " is 19 characters, so the flag lands at index 19, the 20th column; the
    // trailing blank follows it.
    const std::string columns = std::string("N39 44 W104 59 MST ") + c.flag + " ";
    startWith(cityLine("Denver", " CO", columns) + "\r\n");
    // The day is chosen first and the hand tick last, so the tick is the user's state at the
    // moment of the pick.
    pickDay(c.day);
    setDstByHand(c.handTicked);

    pickCity(1);
    EXPECT_EQ(form()->dstAutoCk()->isChecked(), c.flag == 'Y');
    EXPECT_EQ(state().AutoDST, c.flag == 'Y');
    EXPECT_EQ(form()->dstCk()->isChecked(), c.dstAfter);
    EXPECT_EQ(state().DSTOn, c.dstAfter);
}

// With 'Y' the DST box follows the window whatever the hand tick was; with 'N' a tick outside the
// window is cleared, one inside it is kept, and a clear box stays clear. A lower-case 'y' counts
// as 'N', so a ticked box on 15 January is cleared.
INSTANTIATE_TEST_SUITE_P(
    Cases, DaylightSavingOnPick,
    ::testing::Values(DstCase{"AutoInsideWindowTicksDst", kSummerDay, 'Y', false, true},
                      DstCase{"AutoOutsideWindowClearsDst", kWinterDay, 'Y', true, false},
                      DstCase{"ManualTickedOutsideWindowIsCleared", kWinterDay, 'N', true, false},
                      DstCase{"ManualTickedInsideWindowStays", kSummerDay, 'N', true, true},
                      DstCase{"ManualClearInsideWindowStaysClear", kSummerDay, 'N', false, false},
                      DstCase{"LowerCaseFlagIsNotAuto", kWinterDay, 'y', true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueApply, FillsTheFieldsFromTheRecordsColumns) {
    const struct {
        const char* name;
        std::string dataPart;
        QStringList coordinates;
        QString zone;
        bool autoTicked;
        // The label depends on the zone chosen: the lower-case code falls back to the first zone,
        // -11:00 instead of -7:00, so Denver's 7:19a sunrise shows four hours earlier, as 3:19a.
        QString label;  // on 15 January 2025, from tests/tools/almanac_reference.py
    } cases[] = {
        {"full record",
         "N39 44 W104 59 MST Y \tXXX\tD",
         {"N", "39", "44", "W", "104", "59"},
         "Mountain Time (MST)  -7:00",
         true,
         "Sunrise: 7:19a  Sunset: 5:00p"},
        {"lower-case zone code",
         "N39 44 W104 59 mst Y \tXXX\tD",
         {"N", "39", "44", "W", "104", "59"},
         kFirstZone,
         true,
         "Sunrise: 3:19a  Sunset: 1:00p"},
        {"numbered zone",
         "S31 57 E115 51 E08 N \tXXX\tD",
         {"S", "31", "57", "E", "115", "51"},
         "Zone 8 East (E08)  +8:00",
         false,
         "Sunrise: 5:25a  Sunset: 7:26p"},
        {"unknown zone code",
         "N51 30 W000 07 XYZ N \tXXX\tD",
         {"N", "51", "30", "W", "000", "07"},
         kFirstZone,
         false,
         "Sunrise: 9:00p  Sunset: 5:21a"},
        {"second zone of one offset",
         "S31 57 E115 51 WAT N ",
         {"S", "31", "57", "E", "115", "51"},
         "West Australia Time (WAT)  +8:00",
         false,
         "Sunrise: 5:25a  Sunset: 7:26p"},
        {"record ends in the minutes",
         "N40 4",
         {"N", "40", "4", "", "", ""},
         kFirstZone,
         false,
         "Sunrise: 8:20p  Sunset: 5:59a"},
        {"record ends before the zone",
         "S33 52 E151 1",
         {"S", "33", "52", "E", "151", "1"},
         kFirstZone,
         false,
         "Sunrise: 8:00a  Sunset: 10:10p"},
        {"flag column missing",
         "N40 45 W074 00 EST",
         {"N", "40", "45", "W", "074", "00"},
         "Eastern Time (EST)  -5:00",
         false,
         "Sunrise: 7:18a  Sunset: 4:53p"},
        {"empty record",
         "",
         {"", "", "", "", "", ""},
         kFirstZone,
         false,
         "Sunrise: 7:06p  Sunset: 7:13a"},
    };
    std::string lines;
    // Two tabs leave the state column empty, so each row's display name is the bare case name,
    // which is what CurCity is compared with.
    for (const auto& c : cases) lines += std::string(c.name) + "\t\t" + c.dataPart + "\r\n";
    startWith(lines);

    // Row 0 holds the start city, so table entry row - 1 belongs to list row row.
    for (int row = 1; row <= static_cast<int>(std::size(cases)); ++row) {
        const auto& c = cases[row - 1];
        SCOPED_TRACE(c.name);
        pickCity(row);
        EXPECT_EQ(coordinates(), c.coordinates);
        EXPECT_EQ(form()->tzList()->currentText(), c.zone);
        EXPECT_EQ(form()->dstAutoCk()->isChecked(), c.autoTicked);
        EXPECT_EQ(state().CurCity, c.name);
        EXPECT_EQ(mainWindow()->txtLocation()->text(), c.name);
        EXPECT_EQ(label(), c.label);
        // Ties the dialog's label to the main window's sunset text, so both show the same
        // computation.
        EXPECT_TRUE(label().endsWith("Sunset: " + sunset())) << label().toStdString();
    }
}

TEST_F(CatalogueApply, RewritesTheDateBoxFromTheSelectedDay) {
    startWith(cityLine("Denver", " CO", "N39 44 W104 59 MST Y ") + "\r\n");
    pickDay(kSummerDay);
    QLineEdit* date = box("tbNow");
    date->selectAll();
    // The typed date differs from the selected day, so a pick that left the box alone would fail
    // the check below.
    QTest::keyClicks(date, "12/25/30");
    ASSERT_EQ(date->text(), "12/25/30");

    pickCity(1);
    // The box is rewritten from the selected day as month/day/two-digit year without leading
    // zeros: 1 July 2025 gives "7/1/25".
    EXPECT_EQ(date->text(), "7/1/25");
}

TEST_F(CatalogueApply, ApplyingTwiceChangesNothing) {
    startWith(cityLine("Denver", " CO", "N39 44 W104 59 MST Y ") + "\r\n" +
              cityLine("Phoenix", " AZ", "N33 27 W112 04 MST N ") + "\r\n");
    pickDay(kSummerDay);
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        pickCity(row);
        const QStringList once = applied();
        // Applying the same city again, directly and then by reselecting its row, must leave every
        // box, flag and the zone list's 41 entries unchanged.
        ApplyCity(app());
        EXPECT_EQ(applied(), once);
        form()->cityList()->selectRow(row);
        EXPECT_EQ(applied(), once);
        EXPECT_EQ(form()->tzList()->count(), 41);
    }
}

}  // namespace
}  // namespace crepusk::testing
