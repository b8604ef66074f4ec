// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/city_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "platform/city_store.h"

namespace crepusk {

namespace {

// The two city file names a folder may hold.
const QStringList kCityFiles = {kDefaultCityFile, kFullCityFile};

// True as soon as either city file is found in folder.
bool holdsCityFile(const QString& folder) {
    for (const QString& name : kCityFiles) {
        if (findCityFilePath(folder, name)) return true;
    }
    return false;
}

}  // namespace

// Uses an absolute XDG_DATA_HOME first, then an absolute HOME, then the account's home; empty or
// relative values are skipped. For example, with XDG_DATA_HOME unset and HOME "/home/a", the
// result is "/home/a/.local/share/crepusk". With none usable, the result is an empty string.
QString userDataFolder(const QString& xdgDataHome, const QString& home,
                       const QString& accountHome) {
    const auto absolute = [](const QString& path) {
        return !path.isEmpty() && QDir::isAbsolutePath(path);
    };
    if (absolute(xdgDataHome)) return QDir(xdgDataHome).filePath("crepusk");
    const QString base = absolute(home) ? home : absolute(accountHome) ? accountHome : QString();
    if (base.isEmpty()) return {};
    return QDir(base).filePath(".local/share/crepusk");
}

// The account's home comes from the password database. If the lookup fails, finds no entry or does
// not fit the 16384-byte buffer, it stays empty.
QString userDataFolder() {
    QString accountHome;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        accountHome = QFile::decodeName(found->pw_dir);
    }
    return userDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"),
                          accountHome);
}

QString cityFolder(const QString& programFolder) {
    return cityFolder(programFolder, userDataFolder());
}

// A writable program folder that holds a city file is used in place. Otherwise city files are
// looked for in the program folder or in ../share/crepusk, and the program folder is returned when
// neither holds one. The shipped folder is returned when the user folder is empty or cannot be
// created. Otherwise each missing file is copied into the user folder with permissions 0644,
// existing files are never overwritten, and the user folder is returned.
QString cityFolder(const QString& programFolder, const QString& userFolder) {
    if (holdsCityFile(programFolder) && QFileInfo(programFolder).isWritable()) {
        return programFolder;
    }
    // Installed: the shipped files sit in the data folder beside the program's.
    QString shipped = programFolder;
    if (!holdsCityFile(shipped)) {
        shipped = QDir::cleanPath(programFolder + "/../share/crepusk");
        if (!holdsCityFile(shipped)) return programFolder;
    }
    if (userFolder.isEmpty() || !QDir().mkpath(userFolder)) return shipped;
    for (const QString& name : kCityFiles) {
        const std::optional<QString> source = findCityFilePath(shipped, name);
        if (source && !findCityFilePath(userFolder, name)) {
            QFile::copy(*source, QDir(userFolder).filePath(name));
            QFile(QDir(userFolder).filePath(name))
                .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
    }
    return userFolder;
}

}  // namespace crepusk
