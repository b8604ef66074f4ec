// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starting other programs and looking for files, for the About box's System
// Info button.

#include <QString>

namespace crepusk {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // Starts the program at path on its own, without a shell and without
    // arguments: the whole path names the program, blanks included. Returns
    // true when the program was started; false for an empty path, a path
    // where no program is, or a program the system refuses to run.
    virtual bool startProgram(const QString& path) = 0;

    // True when a file (not a folder) exists at path.
    virtual bool fileExists(const QString& path) = 0;

    // The full path of the platform's own system-information tool, or an
    // empty text when none is installed.
    virtual QString systemInfoTool() = 0;
};

}  // namespace crepusk
