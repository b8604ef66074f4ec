// SPDX-License-Identifier: GPL-3.0-or-later
// Writing city files: every failure names the file once and gives the
// system's reason in its own words.

#include "platform/city_store.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace crepusk {
namespace {

// Tests the two city-file writers, appendCityLine and replaceCityFile, which return an empty
// string on success and otherwise one message. The write helper picks a writer by Writer, so each
// failure runs against both, and expected builds the exact message, with the quoted path followed
// by the system's reason. Failures come from a folder in the file's place, a missing parent
// folder, /dev/full and a read-only file, and none of them may leave anything behind. Replacement
// tests check that a link stays a link, that its target keeps its mode bits, and that leftover
// temporaries are cleared.
enum class Writer { Append, Replace };

// Append gets one line without its CR LF here, while replace gets a whole body that already ends
// in CR LF.
QString write(Writer writer, const QString& path) {
    return writer == Writer::Append ? appendCityLine(path, "Lima\t PE\tS12 03 W077 03 W05 N ")
                                    : replaceCityFile(path, "*\r\nLima\t PE\r\n");
}

// For example, expected("/t/city.txt", "Is a directory") gives Could not write the city file
// "/t/city.txt": Is a directory. with the final period added here.
QString expected(const QString& path, const char* reason) {
    return QString("Could not write the city file \"%1\": %2.").arg(path, reason);
}

TEST(CityStore, FailuresNameTheFileOnceWithTheSystemsReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folderPath = dir.filePath("city.txt");
    // A folder named like a city file makes both writers fail on a path that exists.
    ASSERT_TRUE(QDir().mkdir(folderPath));
    // The folder gone is never made, so the file's parent is missing.
    const QString missing = dir.filePath("gone/CITIES.TXT");

    const struct {
        const char* name;
        Writer writer;
        QString path;
        const char* reason;
    } cases[] = {
        {"append to a folder", Writer::Append, folderPath, "Is a directory"},
        {"replace a folder", Writer::Replace, folderPath, "Is a directory"},
        {"append in a missing folder", Writer::Append, missing, "No such file or directory"},
        {"replace in a missing folder", Writer::Replace, missing, "No such file or directory"},
        {"append to a full device", Writer::Append, "/dev/full", "No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Systems without /dev/full skip only that case.
        if (c.path == "/dev/full" && !QFileInfo::exists(c.path)) continue;
        const QString message = write(c.writer, c.path);
        EXPECT_EQ(message, expected(c.path, c.reason));
        // The path must appear exactly once, so a message that wraps another message already
        // naming the path would fail here.
        EXPECT_EQ(message.count(c.path), 1);
    }
    // No failure may remove the folder or leave a temporary file beside it.
    EXPECT_TRUE(QFileInfo(folderPath).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"city.txt"});
}

TEST(CityStore, ReadOnlyFileIsRefusedAndKept) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Writer writer : {Writer::Append, Writer::Replace}) {
        const QString path = dir.filePath(writer == Writer::Append ? "CITIES.TXT" : "city.txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Denver\t CO\r\n");
        file.close();
        // With only owner read, both writers must refuse, and the old contents must survive the
        // refused replacement.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
        EXPECT_EQ(write(writer, path), expected(path, "Permission denied"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "Denver\t CO\r\n");
        file.close();
    }
}

TEST(CityStore, ReplacingKeepsPermissionsAndFollowsLinks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("city.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto modeBits = [](const QString& file) {
        const auto mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        return QFile::permissions(file) & mask;
    };
    const auto permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    const QString link = dir.filePath("City.txt");
    // City.txt is a link to city.txt, and the replacement goes through the link.
    ASSERT_TRUE(QFile::link(path, link));

    EXPECT_EQ(replaceCityFile(link, "*\r\n"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The target still has owner read and write plus group read after being replaced.
    EXPECT_EQ(modeBits(path), permissions);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "*\r\n");
    QStringList entries =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Case-sensitive sorting keeps City.txt and city.txt in a fixed order, and the two entries
    // show that no temporary remains.
    entries.sort(Qt::CaseSensitive);
    EXPECT_EQ(entries, (QStringList{"City.txt", "city.txt"}));
}

// A replacement cut short (a crash during Save for Default) leaves its
// temporary file; the next successful one removes it, and nothing else.
TEST(CityStore, ReplacingRemovesTemporariesThatAnEarlierReplacementLeft) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each stale name is a dot, a city file name in any case, a dot and six letters or digits.
    const QStringList stale{".City.txt.a1B2c3", ".city.txt.XXXXXX", ".CITIES.TXT.zz9Z0q"};
    // These names miss that pattern by length, missing dot, another file name or a hyphen, or they
    // are not temporaries at all.
    const QStringList kept{".city.txt.a1B2c",   ".city.txt.a1B2c34", "city.txt.a1B2c3",
                           ".notes.txt.a1B2c3", ".city.txt.a1-2c3",  "CITIES.TXT"};
    for (const QString& name : stale + kept) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString path = dir.filePath("City.txt");
    EXPECT_EQ(replaceCityFile(path, "*\r\n"), QString());
    // City.txt did not exist before, so the replacement creates it.
    QStringList expected = kept + QStringList{"City.txt"};
    expected.sort();
    QStringList entries =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.sort();
    EXPECT_EQ(entries, expected);
}

}  // namespace
}  // namespace crepusk
