// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sys_info.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <array>
#include <exception>

namespace crepusk {

namespace {

constexpr std::uint32_t kKeyOptions = 0;
constexpr std::uint32_t kKeyAccess = 0x2003F;
constexpr std::size_t kValueBufferSize = 1024;

const char* const kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const kSharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Closes an open key when it leaves scope, however the scope is left.
class OpenKey {
public:
    // Takes a handle that is already open; the destructor closes it through the same registry.
    OpenKey(RegistryReader& registry, RegistryKey key) : m_registry(registry), m_key(key) {}
    ~OpenKey() { m_registry.closeKey(m_key); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    RegistryKey handle() const { return m_key; }

private:
    RegistryReader& m_registry;
    RegistryKey m_key;
};

// "&h" and the bytes of a number value, most significant (last) first.
QString numberText(std::span<const std::uint8_t> bytes) {
    // Walks the bytes from last to first, so that {0x01, 0xFF} gives "&hFF01".
    QString text = "&h";
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        text += QString::number(*it, 16).rightJustified(2, '0').toUpper();
    }
    return text;
}

}  // namespace

KeyValueResult GetKeyValue(RegistryReader& registry, RegistryKey keyRoot, const QString& keyName,
                           const QString& subKeyRef, QString& keyVal) {
    RegistryKey handle = 0;
    if (registry.openKey(keyRoot, keyName, kKeyOptions, kKeyAccess, handle) != kRegistrySuccess) {
        keyVal.clear();
        return KeyValueResult::NotRead;
    }
    // From here the key is closed on every return and on every exception.
    const OpenKey key(registry, handle);

    std::array<std::uint8_t, kValueBufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // queryValue sets size to the bytes returned. A size beyond the buffer counts as not read,
    // like a failed query, and clears keyVal.
    if (registry.queryValue(key.handle(), subKeyRef, type, buffer, size) != kRegistrySuccess ||
        size > buffer.size()) {
        keyVal.clear();
        return KeyValueResult::NotRead;
    }
    // An empty value returns Failure with keyVal untouched. The terminator check below needs at
    // least one byte.
    if (size == 0) return KeyValueResult::Failure;

    // Only text uses textSize; six bytes ending in a zero give five bytes to decode.
    const std::uint32_t textSize = buffer[size - 1] == 0 ? size - 1 : size;
    switch (type) {
        case kRegistryText:
            keyVal = QString::fromLocal8Bit(reinterpret_cast<const char*>(buffer.data()),
                                            static_cast<qsizetype>(textSize));
            break;
        case kRegistryNumber:
            // A number uses all size bytes, including any final zero.
            keyVal = numberText(std::span(buffer).first(size));
            break;
        default:
            break;
    }
    return KeyValueResult::Read;
}

bool startSysInfoTool(RegistryReader& registry, ProgramStarter& starter) {
    try {
        QString sysInfoPath;
        // At each stage, Read ends the search with the program's start, Failure ends it with
        // false, and NotRead falls through to the next stage.
        switch (GetKeyValue(registry, kHKeyLocalMachine, kMsinfoKey, "PATH", sysInfoPath)) {
            case KeyValueResult::Read:
                return starter.startProgram(sysInfoPath);
            case KeyValueResult::Failure:
                return false;
            case KeyValueResult::NotRead:
                break;
        }
        switch (GetKeyValue(registry, kHKeyLocalMachine, kSharedToolsKey, "MSINFO", sysInfoPath)) {
            case KeyValueResult::Read:
                // The value names a folder, so the executable's name is appended after a
                // backslash. The file must exist before it is started.
                sysInfoPath += "\\MSINFO32.EXE";
                return starter.fileExists(sysInfoPath) && starter.startProgram(sysInfoPath);
            case KeyValueResult::Failure:
                return false;
            case KeyValueResult::NotRead:
                break;
        }
        // The last resort, reached only when neither value was read. An empty name means there is
        // no tool.
        const QString tool = starter.systemInfoTool();
        return !tool.isEmpty() && starter.startProgram(tool);
    } catch (const std::exception&) {
        return false;
    }
}

void StartSysInfo(RegistryReader& registry, ProgramStarter& starter, QWidget* parent) {
    if (startSysInfoTool(registry, starter)) return;
    QMessageBox message(QMessageBox::NoIcon, kAppTitle,
                        QCoreApplication::translate(
                            "crepusk::AboutBox", "System Information Is Unavailable At This Time"),
                        QMessageBox::Ok, parent);
    // exec is modal and returns only after the user has closed the message.
    message.exec();
}

}  // namespace crepusk
