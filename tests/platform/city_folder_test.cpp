// SPDX-License-Identifier: GPL-3.0-or-later
// Where the city files live: the program's own folder when the user may write
// it, otherwise the user's data folder, seeded once from the shipped files and
// never overwritten afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "platform/city_folder.h"
#include "support/texts.h"

namespace crepusk::testing {
namespace {

const std::string kShippedDefault = "Denver\t CO\tN39 44 W104 59 MST Y \tXXX\tD\r\n";
const std::string kShippedFull = "Boston\t MA\tN42 21 W071 04 EST Y \tXXX\tD\r\n";
const std::string kUsersDefault = "Mine\t XX\tN10 00 W010 00 GMT N \tXXX\tD\r\n";

// A temporary tree: an installed layout (prefix/bin, prefix/share/crepusk),
// a folder beside it for a program run from where it was built, and a user
// data folder that does not exist yet.
class CityFolder : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return QDir(m_root.path()).filePath(relative); }
    QString bin() const { return path("prefix/bin"); }
    QString shipped() const { return path("prefix/share/crepusk"); }
    QString build() const { return path("build"); }
    QString user() const { return path("home/.local/share/crepusk"); }

    void SetUp() override {
        for (const QString& folder : {bin(), shipped(), build()}) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
    }

    void write(const QString& folder, const QString& name, const std::string& bytes) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }
    std::string read(const QString& folder, const QString& name) const {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return "<missing>";
        return file.readAll().toStdString();
    }
    static QStringList files(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    void ship(const QString& folder) {
        write(folder, "city.txt", kShippedDefault);
        write(folder, "CITIES.TXT", kShippedFull);
    }

private:
    QTemporaryDir m_root;
};

TEST_F(CityFolder, WritableProgramFolderWithCityFilesIsUsedAsItIs) {
    ship(build());
    EXPECT_EQ(cityFolder(build(), user()), build());
    EXPECT_FALSE(QFileInfo::exists(user())) << "the data folder is not made";
    EXPECT_EQ(files(build()), (QStringList{"CITIES.TXT", "city.txt"}));
}

TEST_F(CityFolder, InstalledProgramUsesTheDataFolderSeededFromTheShippedFiles) {
    ship(shipped());
    EXPECT_EQ(cityFolder(bin(), user()), user());
    EXPECT_EQ(files(user()), (QStringList{"CITIES.TXT", "city.txt"}));
    EXPECT_EQ(read(user(), "city.txt"), kShippedDefault);
    EXPECT_EQ(read(user(), "CITIES.TXT"), kShippedFull);
    EXPECT_TRUE(QFileInfo(QDir(user()).filePath("city.txt")).isWritable());
    EXPECT_EQ(files(bin()), QStringList{}) << "nothing is written beside the program";
}

// The user's copies are theirs: a later start, even with other shipped files,
// copies only what is missing, whatever the case of the user's file names.
TEST_F(CityFolder, UsersCopiesAreNeverOverwritten) {
    ship(shipped());
    ASSERT_EQ(cityFolder(bin(), user()), user());
    write(user(), "city.txt", kUsersDefault);
    write(shipped(), "city.txt", "* a newer shipped default\r\n" + kShippedDefault);
    EXPECT_EQ(cityFolder(bin(), user()), user());
    EXPECT_EQ(read(user(), "city.txt"), kUsersDefault);

    // A default saved as City.txt stands for city.txt; a removed full file
    // comes back from the shipped one.
    ASSERT_TRUE(
        QFile::rename(QDir(user()).filePath("city.txt"), QDir(user()).filePath("City.txt")));
    ASSERT_TRUE(QFile::remove(QDir(user()).filePath("CITIES.TXT")));
    EXPECT_EQ(cityFolder(bin(), user()), user());
    EXPECT_EQ(files(user()), (QStringList{"CITIES.TXT", "City.txt"}));
    EXPECT_EQ(read(user(), "City.txt"), kUsersDefault);
    EXPECT_EQ(read(user(), "CITIES.TXT"), kShippedFull);
}

TEST_F(CityFolder, WithoutShippedFilesOrADataFolder) {
    // Nothing shipped anywhere: the program's folder, where the message about
    // the missing file will name it.
    EXPECT_EQ(cityFolder(bin(), user()), bin());
    EXPECT_FALSE(QFileInfo::exists(user()));
    // No data folder known: the shipped files are read where they are.
    ship(shipped());
    EXPECT_EQ(cityFolder(bin(), QString()), QDir::cleanPath(bin() + "/../share/crepusk"));
}

// A program folder that holds the city files but that the user may not write
// (an unpacked copy owned by someone else): the data folder, seeded from the
// program's folder. Root may write anywhere, so this runs as another user
// (scripts/test.sh runs it so).
TEST_F(CityFolder, ReadOnlyProgramFolderWithCityFilesSeedsTheDataFolder) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    ship(build());
    ASSERT_TRUE(QFile::setPermissions(build(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(cityFolder(build(), user()), user());
    EXPECT_EQ(read(user(), "city.txt"), kShippedDefault);
    EXPECT_EQ(read(user(), "CITIES.TXT"), kShippedFull);
    ASSERT_TRUE(QFile::setPermissions(
        build(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// The user's data folder from the environment: an absolute XDG_DATA_HOME,
// else an absolute HOME, else the user database's home; relative values are
// ignored, and without any home there is none (never "/.local").
TEST(UserDataFolder, FromTheEnvironmentElseTheUserDatabase) {
    const struct {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        const char* accountHome;
        const char* folder;
    } cases[] = {
        {"HOME", "", "/home/u", "/home/acct", "/home/u/.local/share/crepusk"},
        {"XDG_DATA_HOME first", "/data", "/home/u", "/home/acct", "/data/crepusk"},
        {"relative XDG_DATA_HOME ignored", "data", "/home/u", "", "/home/u/.local/share/crepusk"},
        {"HOME unset", "", "", "/home/acct", "/home/acct/.local/share/crepusk"},
        {"relative HOME", "", "u", "/home/acct", "/home/acct/.local/share/crepusk"},
        {"no home at all", "", "", "", ""},
        {"only relative ones", "data", "u", "acct", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home, c.accountHome), QString(c.folder));
    }
}

}  // namespace
}  // namespace crepusk::testing
