// SPDX-License-Identifier: GPL-3.0-or-later
// Several programs writing city files in one folder at once: every appended
// line arrives whole, and every replacement succeeds and leaves a whole file.
// The writers are this test program started again as separate processes,
// each running the WriterProcess test with its role in the environment.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "platform/city_store.h"
#include "platform/folder_lock.h"

namespace crepusk {
namespace {

constexpr int kWrites = 150;
const char* const kRole = "CREPUSK_TEST_WRITER";  // "append|replace <folder> <tag>"

std::string lineOf(const QString& tag, int k) {
    return QString("%1 %2\t XX\tN40 45 W074 00 EST N ").arg(tag).arg(k).toStdString();
}

// One writer: kWrites appends to CITIES.TXT, or kWrites replacements of
// city.txt, in the folder its role names. Skipped when not started as one.
TEST(ConcurrentWrite, WriterProcess) {
    const QStringList role = qEnvironmentVariable(kRole).split(u' ');
    if (role.size() != 3) GTEST_SKIP() << "runs only as a writer started by the tests below";
    const QString folder = role[1];
    for (int k = 0; k < kWrites; ++k) {
        const std::string line = lineOf(role[2], k);
        const QString error = role[0] == "append"
                                  ? appendCityLine(folder + "/CITIES.TXT", line)
                                  : replaceCityFile(folder + "/city.txt", line + "\r\n");
        ASSERT_EQ(error, QString()) << k;
    }
}

TEST(ConcurrentWrite, TwoProgramsAppendAndReplaceWithoutLoss) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString roles[] = {"append " + dir.path() + " A", "append " + dir.path() + " B",
                             "replace " + dir.path() + " C", "replace " + dir.path() + " D"};
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString& role : roles) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRole, role);
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {"--gtest_filter=ConcurrentWrite.WriterProcess"});
        writers.push_back(std::move(process));
    }
    for (const auto& process : writers) {
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0);
    }

    QFile full(dir.filePath("CITIES.TXT"));
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = full.readAll().split('\n');
    QSet<QByteArray> expected;
    for (const char* tag : {"A", "B"}) {
        for (int k = 0; k < kWrites; ++k) {
            expected.insert(QByteArray::fromStdString(lineOf(tag, k)) + "\r");
        }
    }
    EXPECT_EQ(lines.size(), 2 * kWrites + 1);  // the last is the empty text after the last LF
    EXPECT_EQ(QSet<QByteArray>(lines.begin(), lines.end() - 1), expected);

    QFile defaults(dir.filePath("city.txt"));
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    const QByteArray last = defaults.readAll();
    EXPECT_TRUE(last == QByteArray::fromStdString(lineOf("C", kWrites - 1) + "\r\n") ||
                last == QByteArray::fromStdString(lineOf("D", kWrites - 1) + "\r\n"))
        << last.constData();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A writer reaching the file through a link in another folder takes the lock
// of the folder the file is in, so it waits for a holder there: the lock held
// here keeps its lines (and its replacement) out until it is let go.
TEST(ConcurrentWrite, AWriterThroughALinkWaitsForTheFilesOwnFolder) {
    QTemporaryDir real, other;
    ASSERT_TRUE(real.isValid() && other.isValid());
    for (const char* name : {"CITIES.TXT", "city.txt"}) {
        QFile file(real.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("First\t XX\tN40 45 W074 00 EST N \r\n");
        file.close();
        ASSERT_TRUE(QFile::link(real.filePath(name), other.filePath(name)));
    }
    for (const char* role : {"append", "replace"}) {
        SCOPED_TRACE(role);
        const QString name = QString(role) == "append" ? "CITIES.TXT" : "city.txt";
        QFile file(real.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QProcess writer;
        {
            const FolderLock lock(real.filePath(name));
            ASSERT_TRUE(lock.held());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(kRole, QString("%1 %2 L").arg(role, other.path()));
            writer.setProcessEnvironment(env);
            writer.setProcessChannelMode(QProcess::ForwardedChannels);
            writer.start(QCoreApplication::applicationFilePath(),
                         {"--gtest_filter=ConcurrentWrite.WriterProcess"});
            ASSERT_TRUE(writer.waitForStarted());
            EXPECT_FALSE(writer.waitForFinished(1500)) << "the writer did not wait for the lock";
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), before);
            file.close();
        }
        ASSERT_TRUE(writer.waitForFinished(120000));
        EXPECT_EQ(writer.exitCode(), 0);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_NE(file.readAll(), before);
        file.close();
        EXPECT_TRUE(QFileInfo(other.filePath(name)).isSymLink());
    }
}

}  // namespace
}  // namespace crepusk
