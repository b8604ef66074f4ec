// SPDX-License-Identifier: GPL-3.0-or-later
// Add to List and Save for Default: the bytes they write, what the dialog shows
// afterwards, and what happens when a line is refused or a file cannot be
// written.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "support/app_fixture.h"
#include "support/file_size_limit.h"

namespace crepusk::testing {
namespace {

// Tests the two writing buttons. Add to List (cmdAdd) appends the entered place as one record to
// the full file, and Save for Default (cmdSave) replaces the default file with the header followed
// by that record. A Place holds what the user types, and enterPlace types it key by key and then
// sets the zone and both ticks, so the dialog's own input handling runs. The checks cover the
// exact bytes written, the zero-padding of coordinates, the flag letter each button writes, the
// folder's contents, and refusals that name a field. They also cover write failures from a
// directory in the way, a lowered file size limit and read-only permissions, each of which leaves
// the files whole.
const std::string kDenver = "Denver\t CO\tN39 44 W104 59 MST Y \tXXX\tD";
const QString kMountain = "Mountain Time (MST)  -7:00";

// What the user enters in the dialog before pressing a button.
struct Place {
    QString city{};
    QString latDir{}, latDeg{}, latSec{};
    QString longDir{}, longDeg{}, longSec{};
    QString zone{};
    bool autoTicked = false;
    bool dstTicked = false;
};

const Place kNewtown{"Newtown, ST", "N", "5", "7", "W", "74", "3", kMountain, true, false};
// Coordinates are padded on write: latitude 5 gives "05", longitude 74 gives "074" with three
// digits, and minutes 7 give "07". The ticked auto box writes 'Y'.
const std::string kNewtownLine = "Newtown\t ST\tN05 07 W074 03 MST Y \tXXX\tD";

class CatalogueWrite : public AppFixture {
protected:
    // Writes the files, starts the program and opens the dialog.
    void startWith(std::initializer_list<std::pair<QString, std::string>> files) {
        // Files are written first because start reads them.
        for (const auto& [name, bytes] : files) writeFile(name, bytes);
        start();
        ASSERT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        showDialog();
    }

    // Replaces the text of a box by typing, as a user does.
    void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        // Typing replaces the selection; with no text to type, Backspace removes the selection
        // instead.
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        for (const QChar c : text) {
            // ASCII goes through keyClick. A character such as 'Ł' has no Latin-1 byte, so it is
            // sent as a key event that carries the character as text.
            if (c.unicode() < 128) {
                QTest::keyClick(edit, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), {});
            }
        }
        ASSERT_EQ(edit->text(), text);
    }

    void setTicked(QCheckBox* box, bool ticked) {
        if (box->isChecked() != ticked) QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->isChecked(), ticked);
    }

    void enterPlace(const Place& place) {
        type(form()->cityList()->lineEdit(), place.city);
        type(box("LatDir"), place.latDir);
        type(box("LatDeg"), place.latDeg);
        type(box("LatSec"), place.latSec);
        type(box("LongDir"), place.longDir);
        type(box("LongDeg"), place.longDeg);
        type(box("LongSec"), place.longSec);
        // If the zone text is absent, findText gives -1, which leaves no zone selected; the assert
        // then stops the test.
        form()->tzList()->setCurrentIndex(form()->tzList()->findText(place.zone));
        ASSERT_EQ(form()->tzList()->currentText(), place.zone);
        setTicked(form()->dstAutoCk(), place.autoTicked);
        setTicked(form()->dstCk(), place.dstTicked);
    }

    QStringList folderEntries() const {
        // Hidden and system entries are listed too, so a stray temporary or backup file left by a
        // write would make the comparisons fail.
        return QDir(folder()).entryList(
            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDir::Name);
    }
};

struct PlaceCase {
    const char* name;
    Place place;
    std::string line;           // the data line written, without line end
    QStringList boxesAfterAdd;  // the six coordinate boxes after Add to List
    QString listed;             // the display name it reads back as
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class WritePlace : public CatalogueWrite, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(WritePlace, AddToListAppendsTheLineAndLoadListShowsIt) {
    const PlaceCase& c = GetParam();
    startWith({{"CITIES.TXT", kDenver + "\r\n"}});
    enterPlace(c.place);
    click(form(), "cmdAdd");

    // Add to List appends after Denver's line and rewrites the boxes in their padded form. The
    // dialog stays open and no other file appears.
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(readFile("CITIES.TXT"), kDenver + "\r\n" + c.line + "\r\n");
    EXPECT_EQ(coordinates(), c.boxesAfterAdd);
    EXPECT_TRUE(form()->isVisible());
    EXPECT_EQ(folderEntries(), QStringList{"CITIES.TXT"});
    // The current city is still the applied one, and the list is not reloaded.
    EXPECT_EQ(state().CurCity, "Denver, CO");
    EXPECT_EQ(mainWindow()->txtLocation()->text(), "Denver, CO");
    EXPECT_EQ(listEntries(), QStringList{"Denver, CO"});

    click(form(), "cmdLoad");
    EXPECT_EQ(listEntries(), (QStringList{"Denver, CO", c.listed}));
    // After the reload the current city is still Denver, so row 0 stays selected until row 1 is
    // picked.
    EXPECT_EQ(form()->cityList()->currentRow(), 0);
    pickCity(1);
    EXPECT_EQ(coordinates(), c.boxesAfterAdd);
    EXPECT_EQ(form()->tzList()->currentText(), c.place.zone);
    EXPECT_EQ(form()->dstAutoCk()->isChecked(), c.place.autoTicked);
    EXPECT_EQ(state().CurCity, c.listed);
}

// The dialog and the main window then show the place as the saved file reads
// back, the same as the next start shows, whichever list entry is selected.
TEST_P(WritePlace, SaveForDefaultWritesHeaderAndLineThenShowsThePlaceSaved) {
    const PlaceCase& c = GetParam();
    startWith({{"CITIES.TXT", kDenver + "\r\n"}});
    enterPlace(c.place);
    click(form(), "cmdSave");

    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    // City.txt is created because the folder held no default file; the full file is left
    // untouched.
    EXPECT_EQ(readFile("City.txt"), kCityFileHeader + c.line + "\r\n");
    EXPECT_EQ(readFile("CITIES.TXT"), kDenver + "\r\n");
    EXPECT_FALSE(form()->isVisible());
    EXPECT_EQ(coordinates(), c.boxesAfterAdd);
    EXPECT_EQ(form()->tzList()->currentText(), c.place.zone);
    // After Save the auto box shows the flag saved, which is 'Y' when either box was ticked, as
    // FlagLetterOfEachButton checks.
    EXPECT_EQ(form()->dstAutoCk()->isChecked(), c.place.autoTicked || c.place.dstTicked);
    EXPECT_EQ(state().CurCity, c.listed);
    EXPECT_EQ(form()->cityList()->text(), c.listed);
    const QString sunset = mainWindow()->txtCrepusk()->text();
    const QString times = form()->sunriseSunset()->text();
    EXPECT_EQ(mainWindow()->txtLocation()->text(), c.listed);

    // A fresh start reads the saved default file and must show the same boxes, times and location.
    start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(coordinates(), c.boxesAfterAdd);
    EXPECT_EQ(mainWindow()->txtCrepusk()->text(), sunset);
    EXPECT_EQ(form()->sunriseSunset()->text(), times);
    EXPECT_EQ(mainWindow()->txtLocation()->text(), c.listed);
}

// Each place is split at its first comma into city and state, and each coordinate is padded.
// "Atlantis" has no comma, so it gets an empty state column between two tabs.
// "Paris,Ile-de-France, FR" keeps its later comma in the state and reads back with ", " after
// "Paris". Perth's E 5 0 is written as E005 00.
INSTANTIATE_TEST_SUITE_P(
    Places, WritePlace,
    ::testing::Values(
        PlaceCase{
            "Newtown", kNewtown, kNewtownLine, {"N", "05", "07", "W", "074", "03"}, "Newtown, ST"},
        PlaceCase{"MinutesOfTwoCharacters",
                  {"Boulder, CO", "N", "40", "42", "W", "105", "42", kMountain},
                  "Boulder\t CO\tN40 42 W105 42 MST N \tXXX\tD",
                  {"N", "40", "42", "W", "105", "42"},
                  "Boulder, CO"},
        PlaceCase{"SouthEastWithOneDigitLongitude",
                  {"Perth, WA", "S", "31", "57", "E", "5", "0", "West Australia Time (WAT)  +8:00"},
                  "Perth\t WA\tS31 57 E005 00 WAT N \tXXX\tD",
                  {"S", "31", "57", "E", "005", "00"},
                  "Perth, WA"},
        PlaceCase{"NameWithoutComma",
                  {"Atlantis", "N", "1", "2", "W", "30", "4", "Zone 1 West (W01)  -1:00"},
                  "Atlantis\t\tN01 02 W030 04 W01 N \tXXX\tD",
                  {"N", "01", "02", "W", "030", "04"},
                  "Atlantis"},
        PlaceCase{"SplitAtTheFirstComma",
                  {"Paris,Ile-de-France, FR", "N", "48", "51", "E", "2", "21",
                   "West European Time (WUT)  +1:00"},
                  "Paris\tIle-de-France, FR\tN48 51 E002 21 WUT N \tXXX\tD",
                  {"N", "48", "51", "E", "002", "21"},
                  "Paris, Ile-de-France, FR"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueWrite, FlagLetterOfEachButton) {
    startWith({{"CITIES.TXT", kDenver + "\r\n"}});
    const struct {
        bool autoTicked, dstTicked;
        char added, saved;
    } cases[] = {
        {false, false, 'N', 'N'},
        {true, false, 'Y', 'Y'},
        {false, true, 'N', 'Y'},
        {true, true, 'Y', 'Y'},
    };
    // Add writes 'Y' only for a ticked auto box, while Save writes 'Y' when either box is ticked:
    // with auto clear and DST ticked, Add writes 'N' and Save writes 'Y'.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "auto " << c.autoTicked << ", dst " << c.dstTicked);
        Place place = kNewtown;
        place.autoTicked = c.autoTicked;
        place.dstTicked = c.dstTicked;
        showDialog();
        enterPlace(place);
        const std::string start = "Newtown\t ST\tN05 07 W074 03 MST ";

        click(form(), "cmdAdd");
        const std::string full = readFile("CITIES.TXT");
        const std::string added = start + c.added + " \tXXX\tD\r\n";
        // Each iteration appends another line, so only the file's tail is compared; min keeps
        // substr in range should the file be shorter.
        EXPECT_EQ(full.substr(full.size() - std::min(full.size(), added.size())), added);

        click(form(), "cmdSave");
        EXPECT_EQ(readFile("City.txt"), kCityFileHeader + start + c.saved + " \tXXX\tD\r\n");
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(CatalogueWrite, AddToListCreatesAMissingFullFileWithoutHeader) {
    startWith({{"city.txt", kCityFileHeader + kDenver + "\r\n"}});
    enterPlace(kNewtown);
    click(form(), "cmdAdd");
    // With no full file, the first Add creates one without a header and the second appends to it;
    // the default file is left alone.
    click(form(), "cmdAdd");

    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(readFile("CITIES.TXT"), kNewtownLine + "\r\n" + kNewtownLine + "\r\n");
    EXPECT_EQ(readFile("city.txt"), kCityFileHeader + kDenver + "\r\n");
}

TEST_F(CatalogueWrite, AddToListAppendsAfterWhateverEndsTheFile) {
    startWith({{"city.txt", kCityFileHeader + kDenver + "\r\n"}});
    const struct {
        const char* name;
        QString file;
        std::string before;
        std::string after;
    } cases[] = {
        {"CR LF", "CITIES.TXT", kDenver + "\r\n", kDenver + "\r\n" + kNewtownLine + "\r\n"},
        {"no line end", "CITIES.TXT", kDenver, kDenver + "\r\n" + kNewtownLine + "\r\n"},
        {"LF", "CITIES.TXT", kDenver + "\n", kDenver + "\n" + kNewtownLine + "\r\n"},
        {"CR", "CITIES.TXT", kDenver + "\r", kDenver + "\r" + kNewtownLine + "\r\n"},
        {"empty file", "CITIES.TXT", "", kNewtownLine + "\r\n"},
        {"lower-case name", "cities.txt", kDenver, kDenver + "\r\n" + kNewtownLine + "\r\n"},
        {"mixed-case name", "Cities.Txt", kDenver + "\r\n",
         kDenver + "\r\n" + kNewtownLine + "\r\n"},
    };
    // Add supplies CR LF only when the file does not already end in a line end, where CR or LF
    // alone counts. An empty file gets none before the record. An existing full file of any letter
    // case is appended to under its own name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.file, c.before);
        enterPlace(kNewtown);
        click(form(), "cmdAdd");
        EXPECT_EQ(readFile(c.file), c.after);
        EXPECT_EQ(folderEntries(), (QStringList{c.file, "city.txt"}));
        // The file is removed after each case so the next one starts from its own file name and
        // bytes.
        ASSERT_TRUE(QFile::remove(QDir(folder()).filePath(c.file)));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(CatalogueWrite, SaveForDefaultTwiceKeepsOnlyTheSecondPlace) {
    startWith({{"CITIES.TXT", kDenver + "\r\n"}});
    enterPlace(kNewtown);
    click(form(), "cmdSave");
    showDialog();
    enterPlace({"Boulder, CO", "N", "40", "1", "W", "105", "16", kMountain, false, false});
    click(form(), "cmdSave");

    // The second Save replaces the whole default file; only Boulder remains, padded to "N40 01".
    EXPECT_EQ(readFile("City.txt"),
              kCityFileHeader + "Boulder\t CO\tN40 01 W105 16 MST N \tXXX\tD\r\n");
    EXPECT_EQ(folderEntries(), (QStringList{"CITIES.TXT", "City.txt"}));
}

class SaveOverDefault : public CatalogueWrite, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveOverDefault, ReplacesTheDefaultFileWhichTheNextStartReads) {
    const QString existing = GetParam();
    // An existing default file of any letter case is overwritten under that name; with none,
    // City.txt is created.
    const QString expected = existing.isEmpty() ? "City.txt" : existing;
    writeFile("CITIES.TXT", kDenver + "\r\n");
    if (!existing.isEmpty()) writeFile(existing, kCityFileHeader + kDenver + "\r\n");
    startWith({});
    enterPlace(kNewtown);
    click(form(), "cmdSave");

    EXPECT_EQ(folderEntries(), (QStringList{"CITIES.TXT", expected}));
    EXPECT_EQ(readFile(expected), kCityFileHeader + kNewtownLine + "\r\n");

    start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(listEntries(), QStringList{"Newtown, ST"});
    EXPECT_EQ(coordinates(), (QStringList{"N", "05", "07", "W", "074", "03"}));
    EXPECT_EQ(form()->tzList()->currentText(), kMountain);
    EXPECT_TRUE(form()->dstAutoCk()->isChecked());
    EXPECT_EQ(state().CurCity, "Newtown, ST");
    EXPECT_EQ(mainWindow()->txtLocation()->text(), "Newtown, ST");
}

INSTANTIATE_TEST_SUITE_P(Names, SaveOverDefault,
                         ::testing::Values("city.txt", "CITY.TXT", "City.txt", ""),
                         [](const auto& info) {
                             // The name is cut at its dot and rejoined with '_' to form the test
                             // name: "city.txt" gives "city_txt", and the empty case gives "None".
                             const std::string name = info.param;
                             return name.empty() ? std::string("None")
                                                 : name.substr(0, name.find('.')) + "_" +
                                                       name.substr(name.find('.') + 1);
                         });

TEST_F(CatalogueWrite, RefusedLineNamesTheFieldAndChangesNothing) {
    // This record stops after the latitude, so picking it leaves the longitude direction empty and
    // the line cannot be written.
    const std::string shortRecord = "Short\t\tN40 45 ";
    startWith({{"city.txt", kCityFileHeader + kDenver + "\r\n"},
               {"CITIES.TXT", kDenver + "\r\n" + shortRecord + "\r\n"}});
    // Load List lists Denver at row 0 and the short record at row 1.
    click(form(), "cmdLoad");
    const struct {
        const char* name;
        Place place;
        QString field;
        bool fromShortRecord = false;  // the short record applied, then the city typed
    } cases[] = {
        {"empty city text", {"", "N", "39", "4", "W", "104", "59", kMountain}, "city name"},
        {"name begins with a star",
         {"*Star, ST", "N", "39", "4", "W", "104", "59", kMountain},
         "city name"},
        {"name outside the code page",
         {"Łódź, PL", "N", "51", "4", "E", "19", "28", kMountain},
         "city name"},
        {"state outside the code page",
         {"Krakow, Małopolska", "N", "50", "4", "E", "19", "56", kMountain},
         "state or country"},
        {"latitude degrees emptied",
         {"Newtown, ST", "N", "", "4", "W", "104", "59", kMountain},
         "latitude degrees"},
        {"longitude minutes emptied",
         {"Newtown, ST", "N", "39", "4", "W", "104", "", kMountain},
         "longitude minutes"},
        {"longitude direction missing", {"Short, ST"}, "longitude direction", true},
    };
    const std::string fullBefore = readFile("CITIES.TXT");
    const std::string defaultBefore = readFile("city.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fromShortRecord) {
            pickCity(1);
            type(form()->cityList()->lineEdit(), c.place.city);
        } else {
            enterPlace(c.place);
        }
        const QStringList boxes = coordinates();
        const QString current = state().CurCity;
        // Both buttons must refuse the same input with one message naming the field, and leave
        // both files, the folder, the boxes, the current city and the open dialog as they were.
        for (const char* button : {"cmdAdd", "cmdSave"}) {
            SCOPED_TRACE(button);
            messages.clear();
            click(form(), button);
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages.first().contains(c.field, Qt::CaseInsensitive))
                << messages.first().toStdString();
            EXPECT_EQ(readFile("CITIES.TXT"), fullBefore);
            EXPECT_EQ(readFile("city.txt"), defaultBefore);
            EXPECT_EQ(folderEntries(), (QStringList{"CITIES.TXT", "city.txt"}));
            EXPECT_EQ(coordinates(), boxes);
            EXPECT_EQ(state().CurCity, current);
            EXPECT_TRUE(form()->isVisible());
        }
    }
}

// A directory where the file should be: refused to root as well.
TEST_F(CatalogueWrite, UnwritableFileIsNamedAndSaveKeepsTheDialog) {
    const struct {
        const char* button;
        const char* blocked;  // a directory of this name
        const char* other;    // the city file start-up reads
    } cases[] = {
        {"cmdAdd", "CITIES.TXT", "city.txt"},
        {"cmdSave", "City.txt", "CITIES.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A directory with the file's name makes the write fail whatever the user's rights.
        ASSERT_TRUE(QDir(folder()).mkpath(c.blocked));
        writeFile(c.other, kDenver + "\r\n");
        // The program is restarted each time so it reads the other file from this case.
        start();
        messages.clear();
        showDialog();
        enterPlace(kNewtown);
        click(form(), c.button);

        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().contains(c.blocked)) << messages.first().toStdString();
        EXPECT_TRUE(form()->isVisible());
        EXPECT_TRUE(QFileInfo(QDir(folder()).filePath(c.blocked)).isDir());
        EXPECT_EQ(readFile(c.other), kDenver + "\r\n");
        EXPECT_EQ(state().CurCity, "Denver, CO");
        if (std::string(c.button) == "cmdSave") {
            // A failed Save leaves the boxes as typed, unpadded.
            EXPECT_EQ(coordinates(), (QStringList{"N", "5", "7", "W", "74", "3"}));
        }
        // Cleanup so the next case finds neither the directory nor the other file.
        ASSERT_TRUE(QDir(QDir(folder()).filePath(c.blocked)).removeRecursively());
        ASSERT_TRUE(QFile::remove(QDir(folder()).filePath(c.other)));
    }
}

TEST_F(CatalogueWrite, WriteFailingPartWayLeavesTheFileWhole) {
    const std::string full = kDenver + "\r\n";
    const std::string defaultBytes = kCityFileHeader + kDenver + "\r\n";
    startWith({{"CITIES.TXT", full}, {"city.txt", defaultBytes}});
    const struct {
        const char* button;
        const char* file;
        rlim_t limit;
    } cases[] = {
        {"cmdAdd", "CITIES.TXT", full.size() + 5},
        {"cmdSave", "city.txt", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        messages.clear();
        enterPlace(kNewtown);
        {
            // The limit lasts only for the click; it is restored at the end of the block, before
            // the files are read back.
            FileSizeLimit limit(c.limit);
            if (!limit.active()) GTEST_SKIP() << "the file size limit cannot be lowered";
            click(form(), c.button);
        }
        ASSERT_EQ(messages.size(), 1);
        // The message names the full path and the system's reason, and the checks below show no
        // partial or extra file was left.
        EXPECT_TRUE(messages.first().startsWith(
            QString("Could not write the city file \"%1\": File too large.\n")
                .arg(QDir(folder()).filePath(c.file))))
            << messages.first().toStdString();
        EXPECT_TRUE(form()->isVisible());
        EXPECT_EQ(readFile("CITIES.TXT"), full);
        EXPECT_EQ(readFile("city.txt"), defaultBytes);
        EXPECT_EQ(folderEntries(), (QStringList{"CITIES.TXT", "city.txt"}));
    }
}

TEST_F(CatalogueWrite, ReadOnlyFileIsNamedAndKeptWhole) {
    // Root ignores the file permissions, so the write would succeed and the test would not apply.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    const std::string full = kDenver + "\r\n";
    const std::string defaultBytes = kCityFileHeader + kDenver + "\r\n";
    startWith({{"CITIES.TXT", full}, {"city.txt", defaultBytes}});
    // Read bits only, for the owner, the group and others: no write bit is left.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const char* name : {"CITIES.TXT", "city.txt"}) {
        ASSERT_TRUE(QFile::setPermissions(QDir(folder()).filePath(name), readOnly));
    }
    enterPlace(kNewtown);
    for (const auto& [button, file] :
         {std::pair{"cmdAdd", "CITIES.TXT"}, std::pair{"cmdSave", "city.txt"}}) {
        SCOPED_TRACE(button);
        messages.clear();
        click(form(), button);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().startsWith(
            QString("Could not write the city file \"%1\": Permission denied.\n")
                .arg(QDir(folder()).filePath(file))))
            << messages.first().toStdString();
        EXPECT_TRUE(form()->isVisible());
    }
    EXPECT_EQ(readFile("CITIES.TXT"), full);
    EXPECT_EQ(readFile("city.txt"), defaultBytes);
}

}  // namespace
}  // namespace crepusk::testing
