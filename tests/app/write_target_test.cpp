// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole output to a path: a regular file is replaced through the
// end of its chain of links, a device, pipe or socket is written straight to
// and stays what it is.

#include "platform/write_target.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include "platform/file_io.h"

namespace crepusk {
namespace {

constexpr std::string_view kTable = "date,sunrise\r\n2025-03-01,06:30\r\n";

std::string readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll().toStdString();
}

void writeText(const QString& path, const char* text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

mode_t typeOf(const QString& path) {
    struct stat info {};
    if (::lstat(nativePath(path).constData(), &info) != 0) return 0;
    return info.st_mode & S_IFMT;
}

// Every name in folder, hidden ones too, so a temporary file left is seen.
QStringList entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Reads what is waiting in a pipe or socket without waiting for more.
std::string drain(int fd) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    return bytes;
}

class OutputTarget : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const char* name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(OutputTarget, FilesAreReplacedAtTheEndOfTheirChainOfLinks) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("a"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("b"));
    writeText(path("old.csv"), "old");
    ASSERT_TRUE(QFile::link("l1", path("a/l2")));
    ASSERT_TRUE(QFile::link("../b/c.csv", path("a/l1")));
    ASSERT_TRUE(QFile::link("d/../old.csv", path("toOld")));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("d"));

    const struct {
        const char* name;
        const char* given;
        const char* written;  // the file that holds the bytes afterwards
    } cases[] = {
        {"a new file", "new.csv", "new.csv"},
        {"a regular file", "old.csv", "old.csv"},
        {"a chain of two links to a missing file", "a/l2", "b/c.csv"},
        {"the same chain to the file now there", "a/l2", "b/c.csv"},
        {"a link through a folder and back", "toOld", "old.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writeWholeTo(path(c.given), kTable, NoReader::Fail), 0);
        EXPECT_EQ(readAll(path(c.written)), kTable);
        EXPECT_EQ(typeOf(path(c.written)), S_IFREG);
    }
    for (const char* link : {"a/l1", "a/l2", "toOld"}) EXPECT_EQ(typeOf(path(link)), S_IFLNK);
    EXPECT_EQ(entries(path("a")), (QStringList{"l1", "l2"}));
    EXPECT_EQ(entries(path("b")), QStringList{"c.csv"});
}

TEST_F(OutputTarget, PathsThatCannotBeWrittenGiveTheirReasonAndKeepWhatIsThere) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("folder"));
    ASSERT_TRUE(QFile::link("loop2", path("loop1")));
    ASSERT_TRUE(QFile::link("loop1", path("loop2")));
    ASSERT_TRUE(::mkfifo(nativePath(path("unread")).constData(), 0600) == 0);
    const struct {
        const char* name;
        const char* given;
        int error;
    } cases[] = {
        {"a folder", "folder", EISDIR},
        {"a loop of links", "loop1", ELOOP},
        {"a missing folder", "none/x.csv", ENOENT},
        {"a pipe nobody reads", "unread", ENXIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writeWholeTo(path(c.given), kTable, NoReader::Fail), c.error);
    }
    EXPECT_EQ(typeOf(path("folder")), S_IFDIR);
    EXPECT_EQ(typeOf(path("unread")), S_IFIFO);
    EXPECT_EQ(entries(m_dir.path()), (QStringList{"folder", "loop1", "loop2", "unread"}));
}

TEST_F(OutputTarget, AReadOnlyFolderIsRefusedWithNothingLeft) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("ro"));
    writeText(path("ro/t.csv"), "old");
    ASSERT_TRUE(QFile::setPermissions(path("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(writeWholeTo(path("ro/t.csv"), kTable, NoReader::Fail), EACCES);
    EXPECT_EQ(readAll(path("ro/t.csv")), "old");
    EXPECT_EQ(entries(path("ro")), QStringList{"t.csv"});
    QFile::setPermissions(path("ro"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(OutputTarget, APipeWithAReaderGetsTheBytesAndStaysAPipe) {
    const QString fifo = path("fifo");
    ASSERT_EQ(::mkfifo(nativePath(fifo).constData(), 0600), 0);
    Descriptor reader(::open(nativePath(fifo).constData(), O_RDONLY | O_NONBLOCK));
    ASSERT_TRUE(reader.valid());
    for (const NoReader noReader : {NoReader::Fail, NoReader::Wait}) {
        EXPECT_EQ(writeWholeTo(fifo, kTable, noReader), 0);
        EXPECT_EQ(drain(reader.get()), kTable);
    }
    EXPECT_EQ(typeOf(fifo), S_IFIFO);
    EXPECT_EQ(entries(m_dir.path()), QStringList{"fifo"});

    // A pipe opened by the process, as a shell's process substitution gives it.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    Descriptor readEnd(ends[0]), writeEnd(ends[1]);
    ASSERT_EQ(::fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
    EXPECT_EQ(writeWholeTo(QString("/dev/fd/%1").arg(ends[1]), kTable, NoReader::Fail), 0);
    EXPECT_EQ(drain(ends[0]), kTable);
}

// A reader slower than the writer: a megabyte through a named pipe, for both
// ways of meeting a pipe without a reader, arrives whole (a pipe left
// non-blocking after its open would fail with EAGAIN once it is full).
TEST_F(OutputTarget, ASlowReaderOfANamedPipeGetsEveryByte) {
    const QString fifo = path("slow");
    ASSERT_EQ(::mkfifo(nativePath(fifo).constData(), 0600), 0);
    std::string big;
    for (int i = 0; big.size() < 1024 * 1024; ++i) big += std::to_string(i) + ",06:30\r\n";
    for (const NoReader noReader : {NoReader::Fail, NoReader::Wait}) {
        Descriptor reader(::open(nativePath(fifo).constData(), O_RDONLY | O_NONBLOCK));
        ASSERT_TRUE(reader.valid());
        ::fcntl(reader.get(), F_SETFL, ::fcntl(reader.get(), F_GETFL) & ~O_NONBLOCK);
        std::string received;
        std::atomic<bool> written{false};
        std::thread drainer([&] {
            char chunk[8192];
            // A pipe reads as ended (0) until the writer opens it too, so the
            // end counts only once the writer is done.
            for (;;) {
                const ssize_t n = ::read(reader.get(), chunk, sizeof chunk);
                if (n > 0) {
                    received.append(chunk, static_cast<std::size_t>(n));
                } else if (n < 0 || written) {
                    break;
                }
                ::usleep(200);
            }
        });
        EXPECT_EQ(writeWholeTo(fifo, big, noReader), 0);
        written = true;
        drainer.join();
        EXPECT_EQ(received.size(), big.size());
        EXPECT_TRUE(received == big);
    }
}

// /dev/fd/N naming a regular file longer than the output: the file is the
// output alone afterwards, no tail of the old content left.
TEST_F(OutputTarget, DevFdNamingALongerFileIsTruncated) {
    QFile longer(path("longer.csv"));
    ASSERT_TRUE(longer.open(QIODevice::ReadWrite));
    longer.write(QByteArray(100000, 'x'));
    longer.flush();
    EXPECT_EQ(writeWholeTo(QString("/dev/fd/%1").arg(longer.handle()), kTable, NoReader::Fail), 0);
    longer.close();
    ASSERT_TRUE(longer.open(QIODevice::ReadOnly));
    EXPECT_EQ(longer.readAll().toStdString(), std::string(kTable));
}

TEST_F(OutputTarget, ASocketListeningAtThePathGetsTheBytes) {
    const QByteArray socketPath = nativePath(path("s"));
    Descriptor listener(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    ASSERT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener.get(), 1), 0);

    EXPECT_EQ(writeWholeTo(path("s"), kTable, NoReader::Fail), 0);
    Descriptor peer(::accept(listener.get(), nullptr, nullptr));
    ASSERT_TRUE(peer.valid());
    EXPECT_EQ(drain(peer.get()), kTable);
    EXPECT_EQ(typeOf(path("s")), S_IFSOCK);
}

// Device nodes of the null and the full device, made where the system lets
// the test make them and open them; they must stay devices.
TEST_F(OutputTarget, ADeviceIsWrittenToAndStaysADevice) {
    for (const auto& [name, minor] : {std::pair{"null", 3}, std::pair{"full", 7}}) {
        const QByteArray node = nativePath(path(name));
        if (::mknod(node.constData(), S_IFCHR | 0666, makedev(1, minor)) != 0) {
            GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
        }
        if (Descriptor probe(::open(node.constData(), O_WRONLY)); !probe.valid()) {
            GTEST_SKIP() << "device nodes do not open here: " << std::strerror(errno);
        }
    }
    ASSERT_TRUE(QFile::link("null", path("toNull")));
    EXPECT_EQ(writeWholeTo(path("toNull"), kTable, NoReader::Wait), 0);
    EXPECT_EQ(writeWholeTo(path("null"), kTable, NoReader::Wait), 0);
    // A failed write is that write's failure, with its reason.
    EXPECT_EQ(writeWholeTo(path("full"), kTable, NoReader::Wait), ENOSPC);
    EXPECT_EQ(typeOf(path("null")), S_IFCHR);
    EXPECT_EQ(typeOf(path("full")), S_IFCHR);
    EXPECT_EQ(entries(m_dir.path()), (QStringList{"full", "null", "toNull"}));
}

}  // namespace
}  // namespace crepusk
