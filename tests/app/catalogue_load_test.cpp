// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the city list: start-up from the default or the full city file, and
// Load List over small files in the temporary folder.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <utility>
#include <vector>

#include "platform/city_store.h"
#include "support/app_fixture.h"

namespace crepusk::testing {
namespace {

// Tests how the city list is filled: at start-up from the default file when one exists, otherwise
// from the full file CITIES.TXT, and by Load List, which rereads the full file. The helpers build
// CR LF files of known cities or of numbered ones. The fixture reads back all that a user can see
// of the current place. The cases cover missing files (the dialog is discarded but the catalogue
// is kept), the 2000-city cap with a count of the left-out cities, the size limit, and a read
// failing part way through an injected reader. They also cover comment and empty lines, and which
// row becomes current after a reload.
const std::string kDenver = cityLine("Denver", " CO", "N39 44 W104 59 MST Y ");
const std::string kPhoenix = cityLine("Phoenix", " AZ", "N33 27 W112 04 MST N ");
const std::string kBoston = cityLine("Boston", " MA", "N42 21 W071 04 EST Y ");
// Expected wording when start-up finds neither city file, and when Load List finds no full file.
const QString kCannotOpen = "CITIES.TXT could not be opened.";

// Each line ended by CR LF.
std::string lines(std::initializer_list<std::string> items) {
    std::string bytes;
    // The last item also gets CR LF; a test that needs a file without a final line end appends a
    // raw line after this.
    for (const std::string& item : items) bytes += item + "\r\n";
    return bytes;
}

// count cities "City0001, ST", "City0002, ST", ..., each line ended by CR LF.
std::string numberedCities(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) {
        // Zero-padded to four digits, so 7 gives "City0007" and the 2000th city is "City2000",
        // which the cap tests look for.
        const std::string name = QString("City%1").arg(i, 4, 10, QChar('0')).toStdString();
        bytes += cityLine(name, " ST", "N10 00 W010 00 GMT N ") + "\r\n";
    }
    return bytes;
}

// What reading the file at path gives when the read fails right after its
// first line: that line parsed, and the system's reason.
CityFileRead readFailingAfterFirstLine(const QString& path) {
    // Reads only the first line and parses it, then reports a fixed reason with opened set. The
    // result looks like a read that failed after one line. If the file cannot be opened, the
    // default result comes back with opened false.
    QFile file(path);
    CityFileRead result;
    if (!file.open(QIODevice::ReadOnly)) return result;
    result.opened = true;
    // readLine keeps the line end, so the parser sees one complete CR LF line.
    const QByteArray read = file.readLine();
    result.catalogue =
        parseCityFile(std::string_view(read.constData(), static_cast<std::size_t>(read.size())));
    result.readError = "Input/output error";
    return result;
}

class CatalogueLoad : public AppFixture {
protected:
    // cmdLoad is the Load List button.
    void clickLoad() { click(form(), "cmdLoad"); }

    // Everything a user can read of the current place.
    QStringList shownPlace() {
        return coordinates() + QStringList{form()->tzList()->currentText(),
                                           form()->dstAutoCk()->isChecked() ? "auto" : "-",
                                           form()->dstCk()->isChecked() ? "dst" : "-",
                                           form()->cityList()->text(),
                                           state().CurCity,
                                           label(),
                                           sunset(),
                                           mainWindow()->txtLocation()->text()};
    }

    // A dialog created afresh shows its design contents and no catalogue.
    void expectInitialDialog() {
        // These are the dialog's design values; seeing them shows that a new dialog was not filled
        // from the old catalogue.
        for (const char* name : {"LatDeg", "LatSec", "LongDeg", "LongSec"}) {
            EXPECT_EQ(box(name)->text(), "99") << name;
        }
        EXPECT_EQ(box("tbNow")->text(), "09/17/99");
        EXPECT_EQ(label(), "Sunrise: 4:14am Sunset: 6:55p");
        EXPECT_TRUE(listEntries().isEmpty());
        EXPECT_EQ(form()->cityList()->text(), "");
        EXPECT_EQ(form()->tzList()->count(), 0);
        EXPECT_FALSE(form()->dstCk()->isChecked());
        EXPECT_FALSE(state().DSTOn);
    }
};

struct StartCase {
    const char* name;
    std::vector<std::pair<QString, std::string>> files;
    QStringList listed;       // the city list after start-up
    QStringList coordinates;  // the first entry's, applied
    QString label;            // its times on 15 January 2025
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StartUp : public CatalogueLoad, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, ListsTheFileAndAppliesItsFirstCity) {
    // The files must exist before start, which reads them.
    for (const auto& [name, bytes] : GetParam().files) writeFile(name, bytes);
    start();

    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(listEntries(), GetParam().listed);
    EXPECT_EQ(form()->cityList()->currentRow(), 0);
    EXPECT_EQ(coordinates(), GetParam().coordinates);
    EXPECT_EQ(state().CurCity, GetParam().listed.first());
    EXPECT_EQ(mainWindow()->txtLocation()->text(), GetParam().listed.first());
    // Start-up fills the zone list with 41 entries even though the dialog is never shown.
    EXPECT_EQ(form()->tzList()->count(), 41);
    EXPECT_FALSE(form()->isVisible());
    // Times of the applied place, not the dialog's design text.
    EXPECT_EQ(label(), GetParam().label);
    EXPECT_TRUE(label().endsWith("Sunset: " + sunset())) << label().toStdString();
}

const QStringList kDenverColumns{"N", "39", "44", "W", "104", "59"};
const QStringList kPhoenixColumns{"N", "33", "27", "W", "112", "04"};
const QStringList kBostonColumns{"N", "42", "21", "W", "071", "04"};
// On 15 January 2025 (the fixture's today), from the reference script
// tests/tools/almanac_reference.py.
const QString kDenverLabel = "Sunrise: 7:19a  Sunset: 5:00p";
const QString kPhoenixLabel = "Sunrise: 7:32a  Sunset: 5:43p";
const QString kBostonLabel = "Sunrise: 7:11a  Sunset: 4:37p";

// The cases: a default file wins over the full file, so Boston never appears; a default file may
// be named City.txt and hold plain lines with no header; a lower-case cities.txt is read when it
// is the only file; a last line without CR LF is still listed.
INSTANTIATE_TEST_SUITE_P(Files, StartUp,
                         ::testing::Values(StartCase{"DefaultFileBeforeFullFile",
                                                     {{"city.txt", defaultFile(kDenver)},
                                                      {"CITIES.TXT", lines({kBoston, kPhoenix})}},
                                                     {"Denver, CO"},
                                                     kDenverColumns,
                                                     kDenverLabel},
                                           StartCase{"DefaultFileNamedCityTxtWithSeveralCities",
                                                     {{"City.txt", lines({kPhoenix, kDenver})},
                                                      {"CITIES.TXT", lines({kBoston})}},
                                                     {"Phoenix, AZ", "Denver, CO"},
                                                     kPhoenixColumns,
                                                     kPhoenixLabel},
                                           StartCase{"OnlyFullFileInLowerCase",
                                                     {{"cities.txt", lines({kBoston, kDenver})}},
                                                     {"Boston, MA", "Denver, CO"},
                                                     kBostonColumns,
                                                     kBostonLabel},
                                           StartCase{"OnlyFullFileWithoutLastLineEnd",
                                                     {{"CITIES.TXT", lines({kPhoenix}) + kBoston}},
                                                     {"Phoenix, AZ", "Boston, MA"},
                                                     kPhoenixColumns,
                                                     kPhoenixLabel}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no city files, start-up gives exactly one message and drops the dialog at once. The flush
// of DeferredDelete events removes the old widget before a new one is asked for.
TEST_F(CatalogueLoad, StartUpWithoutCityFilesDiscardsTheDialogOnce) {
    start();

    EXPECT_EQ(messages, QStringList{kCannotOpen});
    EXPECT_EQ(app().locationForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Change Location brings a new dialog with its initial contents.
    showDialog();
    ASSERT_NE(app().locationForm(), nullptr);
    EXPECT_TRUE(form()->isVisible());
    expectInitialDialog();

    // Once a full file exists, the new dialog loads it like the old one would.
    writeFile("CITIES.TXT", lines({kDenver, kPhoenix}));
    clickLoad();
    // Still only the start-up message: Load List in the new dialog found the full file and added
    // none.
    EXPECT_EQ(messages, QStringList{kCannotOpen});
    EXPECT_EQ(listEntries(), (QStringList{"Denver, CO", "Phoenix, AZ"}));
    EXPECT_EQ(coordinates(), kDenverColumns);
    EXPECT_EQ(form()->tzList()->count(), 41);
    EXPECT_EQ(form()->tzList()->currentText(), "Mountain Time (MST)  -7:00");
}

// With 2003 cities only 2000 are kept. The regex \b3\b matches a standalone 3 but not the 3 in
// "2003", because a word character precedes it there.
TEST_F(CatalogueLoad, StartUpWithMoreThan2000CitiesSaysHowManyWereLeftOut) {
    writeFile("city.txt", numberedCities(2003));
    start();

    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("city.txt")) << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains(QRegularExpression("\\b3\\b")))
        << messages.first().toStdString();
    EXPECT_EQ(listEntries().size(), 2000);
    EXPECT_EQ(state().CityCount, 2000);
    EXPECT_EQ(state().CurCity, "City0001, ST");
}

// With the program's own message boxes, the message of a start-up that left
// cities out comes over the main window once it is shown, not before it
// while the window waits hidden.
TEST_F(CatalogueLoad, StartUpMessagesComeOverTheShownMainWindow) {
    writeFile("city.txt", numberedCities(2003));
    Crepusk program(folder());
    int boxes = 0;
    bool windowShownUnderTheBox = false;
    QTimer watcher;
    watcher.callOnTimeout([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible()) continue;
            ++boxes;
            windowShownUnderTheBox = program.mainWindow()->isVisible();
            box->accept();
        }
    });
    watcher.start(10);
    program.start();
    program.mainWindow()->show();
    // qWait runs the event loop so the timer can fire; it stops at the first box seen or after
    // 5000 ms.
    for (QDeadlineTimer deadline(5000); boxes == 0 && !deadline.hasExpired();) QTest::qWait(10);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(windowShownUnderTheBox);
}

// A file past the size limit (sparse here, so the test writes nothing) is
// refused whole with a message, not read into memory.
TEST_F(CatalogueLoad, AFileLargerThanTheLimitIsRefusedWithAMessage) {
    QFile huge(QDir(folder()).filePath("CITIES.TXT"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte past kMaxCityFileBytes; resize only extends the file, so it stays sparse.
    ASSERT_TRUE(huge.resize(kMaxCityFileBytes + 1));
    huge.close();
    start();
    EXPECT_EQ(messages, QStringList{"CITIES.TXT is larger than 64 MB, more than a city file may "
                                    "hold; it was not read."});
    EXPECT_TRUE(listEntries().isEmpty());
}

// The read fails after the first line, at start-up and on Load List: what was
// read is listed and applied, and the message says so with the reason.
TEST_F(CatalogueLoad, ReadFailingPartWayKeepsWhatWasReadAndSaysSo) {
    writeFile("city.txt", lines({kPhoenix, kDenver}));
    writeFile("CITIES.TXT", lines({kBoston, kPhoenix}));
    const auto expectMessage = [this](const QString& file) {
        ASSERT_EQ(messages.size(), 1);
        const QString& text = messages.first();
        EXPECT_TRUE(text.contains(file)) << text.toStdString();
        EXPECT_TRUE(text.contains("(Input/output error)")) << text.toStdString();
        EXPECT_TRUE(text.contains("The cities read before the failure are listed."))
            << text.toStdString();
    };
    // The reader is set before start, so both the start-up read and the later Load List see the
    // failure after one line.
    cityFileReader = readFailingAfterFirstLine;
    start();
    expectMessage("city.txt");
    EXPECT_EQ(listEntries(), QStringList{"Phoenix, AZ"});
    EXPECT_EQ(coordinates(), kPhoenixColumns);
    EXPECT_EQ(label(), kPhoenixLabel);

    // Cleared so that expectMessage's size check counts only the message from Load List.
    messages.clear();
    showDialog();
    clickLoad();
    expectMessage("CITIES.TXT");
    EXPECT_EQ(listEntries(), QStringList{"Boston, MA"});
    EXPECT_EQ(coordinates(), kBostonColumns);
    EXPECT_EQ(label(), kBostonLabel);
}

// A default file holding only comments still takes precedence: CITIES.TXT, which lists Denver, is
// not read, and no city is applied.
TEST_F(CatalogueLoad, StartUpWithDefaultFileOfCommentsOnlyAppliesNothing) {
    writeFile("city.txt", "* nothing here\r\n*\r\n");
    writeFile("CITIES.TXT", lines({kDenver}));
    start();

    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_TRUE(listEntries().isEmpty());
    expectInitialDialog();
    EXPECT_EQ(state().CurCity, "");
}

// Start-up reads a default file holding Boston, then Load List runs.
class LoadList : public CatalogueLoad {
protected:
    // Start-up applies Boston from the default file; CITIES.TXT does not exist yet, so each test
    // writes its own full file before clicking Load List.
    void SetUp() override {
        writeFile("city.txt", defaultFile(kBoston));
        start();
        ASSERT_EQ(state().CurCity, "Boston, MA");
        showDialog();
    }
};

TEST_F(LoadList, LastOccurrenceOfTheCurrentCityWins) {
    const std::string laterBoston = cityLine("Boston", " MA", "N42 22 W071 05 EST N ");
    // Boston appears twice; after the reload the current row is the last match, row 2, whose 42 22
    // / 071 05 columns and 'N' flag are applied.
    writeFile("CITIES.TXT", lines({kBoston, kDenver, laterBoston}));
    clickLoad();

    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(listEntries(), (QStringList{"Boston, MA", "Denver, CO", "Boston, MA"}));
    EXPECT_EQ(form()->cityList()->currentRow(), 2);
    EXPECT_EQ(coordinates(), (QStringList{"N", "42", "22", "W", "071", "05"}));
    EXPECT_FALSE(form()->dstAutoCk()->isChecked());
    EXPECT_EQ(state().CurCity, "Boston, MA");
    EXPECT_EQ(form()->cityList()->text(), "Boston, MA");
}

TEST_F(LoadList, MissingCurrentCityAppliesTheFirstEntry) {
    writeFile("CITIES.TXT", lines({kDenver, kPhoenix}));
    // Boston, the current city, is not in the new file, so its label must give way to Denver's.
    ASSERT_EQ(label(), kBostonLabel);
    clickLoad();

    EXPECT_EQ(form()->cityList()->currentRow(), 0);
    EXPECT_EQ(coordinates(), kDenverColumns);
    EXPECT_EQ(state().CurCity, "Denver, CO");
    EXPECT_EQ(form()->cityList()->text(), "Denver, CO");
    EXPECT_EQ(mainWindow()->txtLocation()->text(), "Denver, CO");
    EXPECT_EQ(label(), kDenverLabel);
    EXPECT_EQ(sunset(), "5:00p");
}

// The typed text is made the current city with Command1. Only the exact "Boston, MA" matches row 1
// after a reload; any other spelling falls back to row 0, Denver. The dialog is reopened for each
// case before Load List.
TEST_F(LoadList, CurrentCityIsComparedExactly) {
    writeFile("CITIES.TXT", lines({kDenver, kBoston}));
    const struct {
        const char* name;
        QString typed;  // made current by Return
        int row;
    } cases[] = {
        {"same text", "Boston, MA", 1},
        {"other capitals", "boston, MA", 0},
        {"no blank after the comma", "Boston,MA", 0},
        {"trailing blank", "Boston, MA ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* edit = form()->cityList()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        click(form(), "Command1");
        ASSERT_EQ(state().CurCity, c.typed);
        showDialog();
        clickLoad();
        EXPECT_EQ(form()->cityList()->currentRow(), c.row);
        EXPECT_EQ(state().CurCity, c.row == 1 ? "Boston, MA" : "Denver, CO");
    }
}

TEST_F(LoadList, EmptyLineIsAnEmptyRowThatEmptiesTheFields) {
    // An empty line is kept as an empty row. Picking it clears all six boxes, resets the zone list
    // to index 0, clears the auto box and sets CurCity to "".
    writeFile("CITIES.TXT", lines({kDenver, "", kPhoenix}));
    clickLoad();
    ASSERT_EQ(listEntries(), (QStringList{"Denver, CO", "", "Phoenix, AZ"}));

    pickCity(1);
    EXPECT_EQ(form()->cityList()->currentRow(), 1);
    EXPECT_EQ(coordinates(), QStringList(6, ""));
    EXPECT_EQ(form()->tzList()->currentIndex(), 0);
    EXPECT_FALSE(form()->dstAutoCk()->isChecked());
    EXPECT_EQ(state().CurCity, "");
    EXPECT_EQ(form()->cityList()->text(), "");
}

TEST_F(LoadList, CommentLinesAreSkipped) {
    // The leading blank keeps this line from counting as a comment, and the star then survives
    // into the display name "*Star, ST".
    const std::string starred = " *Star\t ST\tN10 00 W010 00 GMT N \tXXX\tD";
    writeFile("CITIES.TXT", defaultFile(kDenver) + lines({"*note", starred, "*"}));
    clickLoad();
    EXPECT_EQ(listEntries(), (QStringList{"Denver, CO", "*Star, ST"}));
}

TEST_F(LoadList, MissingFileDiscardsTheDialogAndKeepsTheCatalogue) {
    const QStringList names = state().CityNames;
    const QString sunsetBefore = sunset();
    // QPointer turns null once the old dialog is deleted, which shows it was discarded and not
    // merely hidden.
    QPointer<LocationForm> old = form();
    clickLoad();

    EXPECT_EQ(messages, QStringList{kCannotOpen});
    EXPECT_EQ(app().locationForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    // A failed Load List keeps the previous catalogue, current city and times.
    EXPECT_EQ(state().CityNames, names);
    EXPECT_EQ(state().CurCity, "Boston, MA");
    EXPECT_EQ(sunset(), sunsetBefore);
    EXPECT_EQ(mainWindow()->txtLocation()->text(), "Boston, MA");

    showDialog();
    expectInitialDialog();
}

TEST_F(LoadList, TwiceGivesTheSameListAndKeepsTheCurrentCity) {
    writeFile("CITIES.TXT", lines({kDenver, kBoston, kPhoenix}));
    clickLoad();
    const QStringList afterFirst = shownPlace();
    clickLoad();

    EXPECT_EQ(listEntries(), (QStringList{"Denver, CO", "Boston, MA", "Phoenix, AZ"}));
    EXPECT_EQ(state().CityCount, 3);
    // Boston was applied by the first load, so the second load finds it again at row 1 and shows
    // the same place.
    EXPECT_EQ(form()->cityList()->currentRow(), 1);
    EXPECT_EQ(state().CurCity, "Boston, MA");
    EXPECT_EQ(shownPlace(), afterFirst);
}

TEST_F(LoadList, KeepsTheFirst2000CitiesAndSaysHowManyWereLeftOut) {
    const struct {
        const char* name;
        int cities;
        std::string trailer;  // after the cities
        int leftOut;
    } cases[] = {
        {"exactly 2000", 2000, "", 0},
        {"comments after 2000", 2000, "*one\r\n*two\r\n", 0},
        {"2003", 2003, "", 3},
        {"an empty line after 2000", 2000, "\r\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives across cases, so old messages are dropped before each load.
        messages.clear();
        writeFile("CITIES.TXT", numberedCities(c.cities) + c.trailer);
        clickLoad();

        const QStringList listed = listEntries();
        ASSERT_EQ(listed.size(), 2000);
        EXPECT_EQ(state().CityCount, 2000);
        // CityNames is expected to hold one element more than CityCount.
        EXPECT_EQ(state().CityNames.size(), 2001);
        EXPECT_EQ(listed.last(), "City2000, ST");
        if (c.leftOut == 0) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        } else {
            ASSERT_EQ(messages.size(), 1);
            const QRegularExpression count(QString("\\b%1\\b").arg(c.leftOut));
            EXPECT_TRUE(messages.first().contains(count)) << messages.first().toStdString();
            EXPECT_TRUE(messages.first().contains("CITIES.TXT")) << messages.first().toStdString();
        }
    }
}

TEST_F(LoadList, FileWithoutDataLinesLeavesTheFieldsAsTheyAre) {
    // Unlike a missing file, a file with only comments gives no message and keeps the fields,
    // although the list ends up empty.
    writeFile("CITIES.TXT", "* City Name\r\n* Latitude\r\n*\r\n");
    const QStringList before = shownPlace();
    clickLoad();

    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(shownPlace(), before);
    EXPECT_TRUE(listEntries().isEmpty());
}

}  // namespace
}  // namespace crepusk::testing
