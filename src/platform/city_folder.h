// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace crepusk {

// The folder that holds the city files. Run from a folder the user may write
// (the build folder, an unpacked copy) it is the program's own folder. Installed
// where the user may not write, it is the user's data folder, which starts on
// first use as a copy of the city files shipped beside the program (or in the
// installed data folder).
QString cityFolder(const QString& programFolder);

// The same with the user's data folder given; cityFolder(programFolder) passes
// userDataFolder(). An empty userFolder, or one that
// cannot be made, gives the folder of the shipped files.
QString cityFolder(const QString& programFolder, const QString& userFolder);

// The user's data folder for the city files, from the environment: the
// folder "crepusk" in XDG_DATA_HOME when that is an absolute path (a relative
// one is ignored), else HOME/.local/share/crepusk. A HOME that is unset,
// empty or relative gives way to the home of this user in the user database
// (accountHome); with neither, the result is empty.
QString userDataFolder(const QString& xdgDataHome, const QString& home, const QString& accountHome);

// userDataFolder() of this process's environment and user.
QString userDataFolder();

}  // namespace crepusk
