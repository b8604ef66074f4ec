// Filling the city list: start-up from the default or the full city file, and
// Load List over small files in the temporary folder.

#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <utility>
#include <vector>

#include "support/app_fixture.h"

// Readable failures for texts.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace crepusk::testing {
namespace {

const std::string kDenver = cityLine("Denver", " CO", "N39 44 W104 59 MST Y ");
const std::string kPhoenix = cityLine("Phoenix", " AZ", "N33 27 W112 04 MST N ");
const std::string kBoston = cityLine("Boston", " MA", "N42 21 W071 04 EST Y ");
const QString kCannotOpen = "CITIES.TXT could not be opened.";

// Each line ended by CR LF.
std::string lines(std::initializer_list<std::string> items) {
    std::string bytes;
    for (const std::string& item : items) bytes += item + "\r\n";
    return bytes;
}

class CatalogueLoad : public AppFixture {
protected:
    void click(QWidget* parent, const char* name) {
        auto* button = parent->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void showDialog() { click(mainWindow(), "cmdLocation"); }
    void clickLoad() { click(form(), "cmdLoad"); }

    void pickCity(int row) {
        QListWidget* list = form()->cityList()->listWidget();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // The six coordinate boxes, LatDir first.
    QStringList coordinates() {
        QStringList texts;
        for (const char* name : {"LatDir", "LatDeg", "LatSec", "LongDir", "LongDeg", "LongSec"}) {
            texts.append(box(name)->text());
        }
        return texts;
    }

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
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StartUp : public CatalogueLoad, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, ListsTheFileAndAppliesItsFirstCity) {
    for (const auto& [name, bytes] : GetParam().files) writeFile(name, bytes);
    start();

    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(listEntries(), GetParam().listed);
    EXPECT_EQ(form()->cityList()->currentRow(), 0);
    EXPECT_EQ(coordinates(), GetParam().coordinates);
    EXPECT_EQ(state().CurCity, GetParam().listed.first());
    EXPECT_EQ(mainWindow()->txtLocation()->text(), GetParam().listed.first());
    EXPECT_EQ(form()->tzList()->count(), 41);
    EXPECT_FALSE(form()->isVisible());
    // Times of the applied place, not the dialog's design text.
    EXPECT_TRUE(label().startsWith("Sunrise: ")) << label().toStdString();
    EXPECT_TRUE(label().endsWith("Sunset: " + sunset())) << label().toStdString();
}

const QStringList kDenverColumns{"N", "39", "44", "W", "104", "59"};
const QStringList kPhoenixColumns{"N", "33", "27", "W", "112", "04"};
const QStringList kBostonColumns{"N", "42", "21", "W", "071", "04"};

INSTANTIATE_TEST_SUITE_P(Files, StartUp,
                         ::testing::Values(StartCase{"DefaultFileBeforeFullFile",
                                                     {{"city.txt", defaultFile(kDenver)},
                                                      {"CITIES.TXT", lines({kBoston, kPhoenix})}},
                                                     {"Denver, CO"},
                                                     kDenverColumns},
                                           StartCase{"DefaultFileNamedCityTxtWithSeveralCities",
                                                     {{"City.txt", lines({kPhoenix, kDenver})},
                                                      {"CITIES.TXT", lines({kBoston})}},
                                                     {"Phoenix, AZ", "Denver, CO"},
                                                     kPhoenixColumns},
                                           StartCase{"OnlyFullFileInLowerCase",
                                                     {{"cities.txt", lines({kBoston, kDenver})}},
                                                     {"Boston, MA", "Denver, CO"},
                                                     kBostonColumns},
                                           StartCase{"OnlyFullFileWithoutLastLineEnd",
                                                     {{"CITIES.TXT", lines({kPhoenix}) + kBoston}},
                                                     {"Phoenix, AZ", "Boston, MA"},
                                                     kPhoenixColumns}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueLoad, StartUpWithoutCityFilesDiscardsTheDialogOnce) {
    start();

    EXPECT_EQ(messages, QStringList{kCannotOpen});
    EXPECT_EQ(app().existingLocationForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Change Location brings a new dialog with its initial contents.
    showDialog();
    ASSERT_NE(app().existingLocationForm(), nullptr);
    EXPECT_TRUE(form()->isVisible());
    expectInitialDialog();

    // Once a full file exists, the new dialog loads it like the old one would.
    writeFile("CITIES.TXT", lines({kDenver, kPhoenix}));
    clickLoad();
    EXPECT_EQ(messages, QStringList{kCannotOpen});
    EXPECT_EQ(listEntries(), (QStringList{"Denver, CO", "Phoenix, AZ"}));
    EXPECT_EQ(coordinates(), kDenverColumns);
    EXPECT_EQ(form()->tzList()->count(), 41);
    EXPECT_EQ(form()->tzList()->currentText(), "Mountain Time (MST)  -7:00");
}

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
    void SetUp() override {
        writeFile("city.txt", defaultFile(kBoston));
        start();
        ASSERT_EQ(state().CurCity, "Boston, MA");
        showDialog();
    }
};

TEST_F(LoadList, LastOccurrenceOfTheCurrentCityWins) {
    const std::string laterBoston = cityLine("Boston", " MA", "N42 22 W071 05 EST N ");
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
    const QString bostonLabel = label();
    clickLoad();

    EXPECT_EQ(form()->cityList()->currentRow(), 0);
    EXPECT_EQ(coordinates(), kDenverColumns);
    EXPECT_EQ(state().CurCity, "Denver, CO");
    EXPECT_EQ(form()->cityList()->text(), "Denver, CO");
    EXPECT_EQ(mainWindow()->txtLocation()->text(), "Denver, CO");
    EXPECT_NE(label(), bostonLabel);
    EXPECT_TRUE(label().endsWith("Sunset: " + sunset())) << label().toStdString();
}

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
    const std::string starred = " *Star\t ST\tN10 00 W010 00 GMT N \tXXX\tD";
    writeFile("CITIES.TXT", defaultFile(kDenver) + lines({"*note", starred, "*"}));
    clickLoad();
    EXPECT_EQ(listEntries(), (QStringList{"Denver, CO", "*Star, ST"}));
}

TEST_F(LoadList, MissingFileDiscardsTheDialogAndKeepsTheCatalogue) {
    const QStringList names = state().CityNames;
    const QString sunsetBefore = sunset();
    QPointer<LocationForm> old = form();
    clickLoad();

    EXPECT_EQ(messages, QStringList{kCannotOpen});
    EXPECT_EQ(app().existingLocationForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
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
        messages.clear();
        std::string bytes;
        for (int i = 1; i <= c.cities; ++i) {
            const std::string name = QString("City%1").arg(i, 4, 10, QChar('0')).toStdString();
            bytes += cityLine(name, " ST", "N10 00 W010 00 GMT N ") + "\r\n";
        }
        writeFile("CITIES.TXT", bytes + c.trailer);
        clickLoad();

        const QStringList listed = listEntries();
        ASSERT_EQ(listed.size(), 2000);
        EXPECT_EQ(state().CityCount, 2000);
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
    writeFile("CITIES.TXT", "* City Name\r\n* Latitude\r\n*\r\n");
    const QStringList before = shownPlace();
    clickLoad();

    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(shownPlace(), before);
    EXPECT_TRUE(listEntries().isEmpty());
}

}  // namespace
}  // namespace crepusk::testing
