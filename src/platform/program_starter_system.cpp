// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_starter_system.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

namespace crepusk {

SystemProgramStarter::SystemProgramStarter(QStringList searchPaths)
    : m_searchPaths(std::move(searchPaths)) {}

bool SystemProgramStarter::startProgram(const QString& path) {
    if (path.isEmpty()) return false;
    // With an empty argument list the whole path is taken as the program, not split as a command
    // line, so blanks stay part of it.
    return QProcess::startDetached(path, {});
}

bool SystemProgramStarter::fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString SystemProgramStarter::systemInfoTool() {
    // The list order is the preference, and the first found wins; an empty m_searchPaths makes
    // findExecutable search PATH.
    for (const char* name : {"hardinfo", "kinfocenter", "gnome-system-monitor"}) {
        const QString found = QStandardPaths::findExecutable(name, m_searchPaths);
        if (!found.isEmpty()) return found;
    }
    return {};
}

}  // namespace crepusk
