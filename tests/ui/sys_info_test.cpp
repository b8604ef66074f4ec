// SPDX-License-Identifier: GPL-3.0-or-later
// System Info: reading registry values, the search for the tool, and the
// system's program starter.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/program_starter_system.h"
#include "platform/registry.h"
#include "ui/sys_info.h"

namespace crepusk {
namespace {

// Tests how the System Info command finds and starts its tool, first against a fake registry and a
// fake program starter, then with the real starter against files in a temporary folder.
// FakeRegistry holds each key as a map from value name to FakeValue and hands out numbered
// handles. It records every key name opened and which handles are still open, and it flags any
// open made with a root, options or access other than those it expects. GetKeyValue is checked
// value type by value type, and startSysInfoTool for the order in which it tries two registry
// values and then the platform tool. Each case ends by requiring every handle it opened to be
// closed, even when a query throws.
const QString kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QString kSharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// One registry value as the fake returns it. result and reportedSize let a case make the query
// fail, or claim a size other than the bytes it copies.
struct FakeValue {
    FakeValue(std::uint32_t type, std::vector<std::uint8_t> bytes,
              std::int32_t result = kRegistrySuccess,
              std::optional<std::uint32_t> reportedSize = std::nullopt)
        : type(type), bytes(std::move(bytes)), result(result), reportedSize(reportedSize) {}

    std::uint32_t type;
    std::vector<std::uint8_t> bytes;
    std::int32_t result;
    std::optional<std::uint32_t> reportedSize;  // a size other than bytes.size()
};

// Builds a text value from the string's bytes, appending one zero byte by default; passing false
// leaves the zero off.
FakeValue text(const std::string& value, bool trailingZero = true) {
    FakeValue fake(kRegistryText, {value.begin(), value.end()});
    if (trailingZero) fake.bytes.push_back(0);
    return fake;
}

// A registry of keys under HKEY_LOCAL_MACHINE that records every call and
// which keys are open.
class FakeRegistry final : public RegistryReader {
public:
    std::map<QString, std::map<QString, FakeValue>> keys;
    bool throwOnQuery = false;

    QStringList opened;  // key names, in the order they were opened
    std::set<RegistryKey> openHandles;
    bool badOpenArguments = false;

    std::int32_t openKey(RegistryKey root, const QString& keyName, std::uint32_t options,
                         std::uint32_t access, RegistryKey& key) override {
        if (root != kHKeyLocalMachine || options != 0 || access != 0x2003F) {
            badOpenArguments = true;
        }
        // The name is recorded before the lookup, so a key that does not exist still shows in
        // opened.
        opened << keyName;
        const auto found = keys.find(keyName);
        if (found == keys.end()) return kRegistryNotFound;
        // Handles count up from 0x1000, so each open within one registry gets its own handle.
        key = m_next++;
        openHandles.insert(key);
        m_keyNames[key] = keyName;
        return kRegistrySuccess;
    }

    std::int32_t queryValue(RegistryKey key, const QString& valueName, std::uint32_t& type,
                            std::span<std::uint8_t> data, std::uint32_t& size) override {
        // A handle that was never opened, or has already been closed, is refused.
        if (!openHandles.contains(key)) return kRegistryInvalidHandle;
        if (throwOnQuery) throw std::runtime_error("registry broken");
        const auto& values = keys.at(m_keyNames.at(key));
        const auto found = values.find(valueName);
        if (found == values.end()) return kRegistryNotFound;
        const FakeValue& value = found->second;
        if (value.result != kRegistrySuccess) return value.result;
        // When the caller's buffer is too small, size is set to the number of bytes needed and
        // nothing is copied.
        if (value.bytes.size() > data.size()) {
            size = static_cast<std::uint32_t>(value.bytes.size());
            return kRegistryMoreData;
        }
        std::copy(value.bytes.begin(), value.bytes.end(), data.begin());
        type = value.type;
        // The size reported may differ from the bytes copied, so a case can claim zero bytes or
        // more than the buffer holds.
        size = value.reportedSize.value_or(static_cast<std::uint32_t>(value.bytes.size()));
        return kRegistrySuccess;
    }

    std::int32_t closeKey(RegistryKey key) override {
        // erase returns 1 only for a handle that is still open, so a second close of the same
        // handle fails.
        return openHandles.erase(key) == 1 ? kRegistrySuccess : kRegistryInvalidHandle;
    }

private:
    RegistryKey m_next = 0x1000;
    std::map<RegistryKey, QString> m_keyNames;
};

// Records every program it is asked to start. A start succeeds only for a path in startable, a
// file exists only if it is listed in files, and the platform tool is whatever tool holds.
class FakeStarter final : public ProgramStarter {
public:
    QStringList startable;
    QStringList files;
    QString tool;
    QStringList attempts;  // every path asked to start, in order

    bool startProgram(const QString& path) override {
        attempts << path;
        return startable.contains(path);
    }
    bool fileExists(const QString& path) override { return files.contains(path); }
    QString systemInfoTool() override { return tool; }
};

TEST(GetKeyValue, ReadsValuesByTypeAndClosesTheKey) {
    // 1024 bytes without a zero fill the reading buffer exactly. The same length with its zero
    // appended is 1025 bytes and gets the more-data answer, so the cases together pin the buffer
    // at 1024 bytes.
    const std::string fullBuffer(1024, 'a');
    struct Case {
        const char* name;
        std::optional<FakeValue> value;  // none: the key has no such value
        KeyValueResult result;
        QString keyVal;  // keyVal holds "old" before the call
    };
    // There are three outcomes. Read sets keyVal according to the type. NotRead clears keyVal, for
    // a missing value, a refused query or a size the buffer cannot hold. Failure, for a zero size,
    // leaves keyVal as it was. Text loses its last byte only if that byte is zero, so "ab\0" plus
    // the appended zero reads back as "ab" and one zero. A number's four bytes are read least
    // significant first and written as eight hex digits after "&h": 78 56 34 12 gives &h12345678.
    // Any other type counts as read but keeps keyVal unchanged.
    const Case cases[] = {
        {"TextWithTrailingZero", text("C:\\Tools\\msinfo32.exe"), KeyValueResult::Read,
         "C:\\Tools\\msinfo32.exe"},
        {"TextWithoutTrailingZero", text("abc", false), KeyValueResult::Read, "abc"},
        {"EmptyText", text(""), KeyValueResult::Read, ""},
        {"OnlyTheLastZeroDropped", text(std::string("ab\0", 3)), KeyValueResult::Read,
         QString("ab") + QChar(0)},
        {"TextFillingTheBuffer", text(fullBuffer, false), KeyValueResult::Read,
         QString(fullBuffer.c_str())},
        {"Number", FakeValue{kRegistryNumber, {0x78, 0x56, 0x34, 0x12}}, KeyValueResult::Read,
         "&h12345678"},
        {"NumberWithZeroHighBytes", FakeValue{kRegistryNumber, {0x2A, 0, 0, 0}},
         KeyValueResult::Read, "&h0000002A"},
        {"OtherTypeKeepsKeyVal", FakeValue{3, {1, 2, 3}}, KeyValueResult::Read, "old"},
        {"MissingValue", std::nullopt, KeyValueResult::NotRead, ""},
        {"QueryRefused", FakeValue{kRegistryText, {'a', 0}, 5}, KeyValueResult::NotRead, ""},
        {"TooLargeForTheBuffer", text(std::string(1024, 'b')), KeyValueResult::NotRead, ""},
        {"SizeBeyondTheBuffer", FakeValue{kRegistryText, {'a', 0}, kRegistrySuccess, 2000},
         KeyValueResult::NotRead, ""},
        {"ZeroSize", FakeValue{kRegistryText, {}}, KeyValueResult::Failure, "old"},
        {"ZeroSizeReported", FakeValue{kRegistryText, {'a', 0}, kRegistrySuccess, 0},
         KeyValueResult::Failure, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        // The key exists in every case, so a NotRead here comes from the value and not from the
        // key.
        registry.keys[kMsinfoKey] = {};
        if (c.value) registry.keys[kMsinfoKey].insert_or_assign("PATH", *c.value);
        QString keyVal = "old";
        EXPECT_EQ(GetKeyValue(registry, kHKeyLocalMachine, kMsinfoKey, "PATH", keyVal), c.result);
        EXPECT_EQ(keyVal, c.keyVal);
        // Each call makes exactly one open, of the key asked for, with the arguments the fake
        // expects.
        EXPECT_EQ(registry.opened, QStringList{kMsinfoKey});
        EXPECT_FALSE(registry.badOpenArguments);
        EXPECT_TRUE(registry.openHandles.empty());
    }
}

TEST(GetKeyValue, MissingKeyClearsKeyVal) {
    FakeRegistry registry;
    QString keyVal = "old";
    // With no such key the open fails, and keyVal is still cleared.
    EXPECT_EQ(GetKeyValue(registry, kHKeyLocalMachine, kMsinfoKey, "PATH", keyVal),
              KeyValueResult::NotRead);
    EXPECT_EQ(keyVal, "");
}

TEST(GetKeyValue, ClosesTheKeyWhenTheRegistryThrows) {
    FakeRegistry registry;
    registry.keys[kMsinfoKey].insert_or_assign("PATH", text("x"));
    registry.throwOnQuery = true;
    QString keyVal;
    // The exception passes out of GetKeyValue, but only after the key it opened has been closed.
    EXPECT_THROW(GetKeyValue(registry, kHKeyLocalMachine, kMsinfoKey, "PATH", keyVal),
                 std::runtime_error);
    EXPECT_TRUE(registry.openHandles.empty());
}

TEST(StartSysInfo, SearchesRegistryThenPlatformTool) {
    const QString tool = "/usr/bin/hardinfo";
    struct Case {
        const char* name;
        std::optional<FakeValue> pathValue;    // "PATH" of the MSINFO key
        std::optional<FakeValue> msinfoValue;  // "MSINFO" of the Shared Tools Location key
        QStringList files;                     // files that exist
        QStringList startable;                 // programs that start
        bool started;
        QStringList attempts;
        QStringList opened;
    };
    const QStringList both = {kMsinfoKey, kSharedToolsKey};
    // The cases show the search order. If the PATH value of the MSINFO key reads, that path, even
    // when empty, is the one start tried, and its result is final; a zero-size PATH value ends the
    // search with nothing started. Only when PATH is missing is the Shared Tools Location key
    // opened. Its MSINFO value plus "\MSINFO32.EXE" is started if that file exists, while a
    // missing file, a failed start or a zero-size value ends the search. Only when neither value
    // exists is the platform tool tried.
    const Case cases[] = {
        {"PathValueStarted",
         text("C:\\Tools\\msinfo32.exe"),
         text("C:\\Common"),
         {"C:\\Common\\MSINFO32.EXE"},
         {"C:\\Tools\\msinfo32.exe", "C:\\Common\\MSINFO32.EXE"},
         true,
         {"C:\\Tools\\msinfo32.exe"},
         {kMsinfoKey}},
        {"PathValueNamesMissingProgram",
         text("C:\\Gone\\msinfo32.exe"),
         text("C:\\Common"),
         {"C:\\Common\\MSINFO32.EXE"},
         {"C:\\Common\\MSINFO32.EXE", tool},
         false,
         {"C:\\Gone\\msinfo32.exe"},
         {kMsinfoKey}},
        {"EmptyPathValueIsStartedAsEmpty",
         text(""),
         std::nullopt,
         {},
         {tool},
         false,
         {""},
         {kMsinfoKey}},
        {"PathValueOfOtherTypeStartsEmpty",
         FakeValue{3, {1, 2}},
         std::nullopt,
         {},
         {tool},
         false,
         {""},
         {kMsinfoKey}},
        {"ZeroSizePathValueEndsSearch",
         FakeValue{kRegistryText, {}},
         text("C:\\Common"),
         {"C:\\Common\\MSINFO32.EXE"},
         {"C:\\Common\\MSINFO32.EXE", tool},
         false,
         {},
         {kMsinfoKey}},
        {"SharedToolsFolderStarted",
         std::nullopt,
         text("C:\\Common"),
         {"C:\\Common\\MSINFO32.EXE"},
         {"C:\\Common\\MSINFO32.EXE"},
         true,
         {"C:\\Common\\MSINFO32.EXE"},
         both},
        {"SharedToolsFileMissing",
         std::nullopt,
         text("C:\\Common"),
         {},
         {"C:\\Common\\MSINFO32.EXE", tool},
         false,
         {},
         both},
        {"SharedToolsProgramWontStart",
         std::nullopt,
         text("C:\\Common"),
         {"C:\\Common\\MSINFO32.EXE"},
         {tool},
         false,
         {"C:\\Common\\MSINFO32.EXE"},
         both},
        {"ZeroSizeSharedToolsValue",
         std::nullopt,
         FakeValue{kRegistryText, {}},
         {},
         {tool},
         false,
         {},
         both},
        {"NeitherValueStartsPlatformTool",
         std::nullopt,
         std::nullopt,
         {},
         {tool},
         true,
         {tool},
         both},
        {"PlatformToolWontStart", std::nullopt, std::nullopt, {}, {}, false, {tool}, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        if (c.pathValue) registry.keys[kMsinfoKey].insert_or_assign("PATH", *c.pathValue);
        if (c.msinfoValue)
            registry.keys[kSharedToolsKey].insert_or_assign("MSINFO", *c.msinfoValue);
        FakeStarter starter;
        starter.files = c.files;
        starter.startable = c.startable;
        // Every case offers a platform tool, so a case that never reaches it shows the search
        // stopped earlier.
        starter.tool = tool;
        EXPECT_EQ(startSysInfoTool(registry, starter), c.started);
        EXPECT_EQ(starter.attempts, c.attempts);
        EXPECT_EQ(registry.opened, c.opened);
        EXPECT_TRUE(registry.openHandles.empty());
    }
}

TEST(StartSysInfo, FailsWithoutRegistryValuesOrPlatformTool) {
    FakeRegistry registry;
    FakeStarter starter;
    starter.startable = {""};
    // With no tool named, nothing is started, even though an empty path would start here.
    EXPECT_FALSE(startSysInfoTool(registry, starter));
    EXPECT_TRUE(starter.attempts.isEmpty());
}

TEST(StartSysInfo, RegistryErrorEndsSearchWithEveryKeyClosed) {
    FakeRegistry registry;
    registry.keys[kMsinfoKey].insert_or_assign("PATH", text("C:\\Tools\\msinfo32.exe"));
    registry.throwOnQuery = true;
    FakeStarter starter;
    starter.tool = "/usr/bin/hardinfo";
    starter.startable = {starter.tool, "C:\\Tools\\msinfo32.exe"};
    // The throwing query is caught inside the search. The search returns false, tries neither the
    // stored path nor the platform tool, and leaves no key open.
    EXPECT_FALSE(startSysInfoTool(registry, starter));
    EXPECT_TRUE(starter.attempts.isEmpty());
    EXPECT_TRUE(registry.openHandles.empty());
}

TEST(SystemRegistry, HasNoKeys) {
    // The registry the system supplies here holds no such key, so the read answers NotRead and
    // clears keyVal, just as for a missing key.
    const auto registry = makeSystemRegistry();
    QString keyVal = "old";
    EXPECT_EQ(GetKeyValue(*registry, kHKeyLocalMachine, kMsinfoKey, "PATH", keyVal),
              KeyValueResult::NotRead);
    EXPECT_EQ(keyVal, "");
}

class SystemProgramStarterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Makes name an executable: a link to the system's "true" program.
    void addExecutable(const QString& name) const {
        // A link to the system's own true program gives a real executable that exits at once; the
        // test cannot go on without one.
        const QString trueProgram = QStandardPaths::findExecutable("true");
        ASSERT_FALSE(trueProgram.isEmpty());
        // QFile::link fails if a file of that name already exists.
        ASSERT_TRUE(QFile::link(trueProgram, path(name)));
    }

    // Writes a file with the given permissions.
    void writeFile(const QString& name, const QByteArray& content,
                   QFile::Permissions permissions) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Permissions are set after the content is written, so a file can be left readable but not
        // runnable.
        ASSERT_TRUE(file.setPermissions(permissions));
    }

    QTemporaryDir m_dir;
};

TEST_F(SystemProgramStarterTest, FindsFirstToolInOrder) {
    // This starter searches only the folder it is given.
    SystemProgramStarter starter({m_dir.path()});
    EXPECT_EQ(starter.systemInfoTool(), "");
    writeFile("hardinfo", "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner);
    // A file without execute permission is passed over.
    EXPECT_EQ(starter.systemInfoTool(), "") << "a file that cannot be run is no tool";
    addExecutable("gnome-system-monitor");
    EXPECT_EQ(starter.systemInfoTool(), path("gnome-system-monitor"));
    addExecutable("kinfocenter");
    EXPECT_EQ(starter.systemInfoTool(), path("kinfocenter"));
    // Each name made executable outranks those added before it. The name that was a plain file
    // wins once it becomes a link, and it is removed first because QFile::link will not replace an
    // existing file.
    ASSERT_TRUE(QFile::remove(path("hardinfo")));
    addExecutable("hardinfo");
    EXPECT_EQ(starter.systemInfoTool(), path("hardinfo"));
}

TEST_F(SystemProgramStarterTest, StartsWholePathAsOneProgram) {
    // The folder and program names both contain spaces, so starting succeeds only if the path is
    // passed whole and not split into words.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("sys tools"));
    const QString marker = path("sys tools/ran");
    // The script writes "ran" into a file beside itself, finding that folder from its own path.
    writeFile("sys tools/info tool", "#!/bin/sh\necho ran > \"$(dirname \"$0\")/ran\"\n",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SystemProgramStarter starter;
    ASSERT_TRUE(starter.startProgram(path("sys tools/info tool")));
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(marker) && waited.elapsed() < 10000) QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
}

TEST_F(SystemProgramStarterTest, RefusesWhatCannotStart) {
    writeFile("plain", "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner);
    SystemProgramStarter starter;
    // Each of these is refused: an empty path, a missing file, a file without execute permission
    // and a folder.
    EXPECT_FALSE(starter.startProgram(""));
    EXPECT_FALSE(starter.startProgram(path("missing")));
    EXPECT_FALSE(starter.startProgram(path("plain")));
    EXPECT_FALSE(starter.startProgram(m_dir.path()));
}

TEST_F(SystemProgramStarterTest, FileExistsOnlyForFiles) {
    writeFile("MSINFO32.EXE", "", QFile::ReadOwner | QFile::WriteOwner);
    SystemProgramStarter starter;
    EXPECT_TRUE(starter.fileExists(path("MSINFO32.EXE")));
    EXPECT_FALSE(starter.fileExists(path("missing.exe")));
    // A folder is not a file, and the empty path names nothing.
    EXPECT_FALSE(starter.fileExists(m_dir.path()));
    EXPECT_FALSE(starter.fileExists(""));
}

}  // namespace
}  // namespace crepusk
