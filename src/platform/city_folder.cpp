// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/city_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/city_store.h"

namespace crepusk {

namespace {

const QStringList kCityFiles = {kDefaultCityFile, kFullCityFile};

bool holdsCityFile(const QString& folder) {
    for (const QString& name : kCityFiles) {
        if (findCityFilePath(folder, name)) return true;
    }
    return false;
}

}  // namespace

QString cityFolder(const QString& programFolder) {
    return cityFolder(programFolder,
                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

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
