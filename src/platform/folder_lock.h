// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An exclusive lock on the folder a city file lives in, held while the file
// is appended to or replaced, so that two programs writing city files at the
// same time (two windows, a window and a script that takes the lock) wait for
// each other instead of writing over each other's line or removing each
// other's temporary file.

#include <QString>

#include "platform/file_io.h"

namespace crepusk {

class FolderLock final {
public:
    // Locks the folder of the file that path's chain of links leads to
    // (flock, LOCK_EX), waiting for a holder to let go. When the folder
    // cannot be opened or locked, nothing is held and the write goes ahead
    // as it would without the lock; its own errors are reported then.
    explicit FolderLock(const QString& filePath);
    // Lets go of the lock (closing the folder does).
    ~FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return m_held; }

private:
    Descriptor m_folder;
    bool m_held = false;
};

}  // namespace crepusk
