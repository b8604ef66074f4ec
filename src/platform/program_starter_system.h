// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ProgramStarter of the running system: detached processes, the file
// system and the executable search path.

#include <QStringList>

#include "platform/program_starter.h"

namespace crepusk {

class SystemProgramStarter final : public ProgramStarter {
public:
    // searchPaths are the folders where systemInfoTool looks; empty (the
    // default) means the folders of the PATH environment variable.
    explicit SystemProgramStarter(QStringList searchPaths = {});

    bool startProgram(const QString& path) override;
    bool fileExists(const QString& path) override;

    // The first of hardinfo, kinfocenter and gnome-system-monitor found as
    // an executable file in the search folders, or "" when none is.
    QString systemInfoTool() override;

private:
    QStringList m_searchPaths;
};

}  // namespace crepusk
