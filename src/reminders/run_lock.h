// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One running reminders program per user session: an exclusive flock on a
// file in $XDG_RUNTIME_DIR (the system's temporary folder, with the user's
// number in the name, when that is not set). The lock goes with the
// process, so a crash leaves nothing that blocks the next start.

#include <QString>

namespace crepusk {

class RunLock final {
public:
    RunLock();
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;
    // True when this process holds the lock; false when another does (or the
    // file cannot be made: error() says why).
    bool held() const { return m_held; }
    QString error() const { return m_error; }
    QString path() const { return m_path; }

private:
    int m_fd = -1;
    bool m_held = false;
    QString m_path, m_error;
};

}  // namespace crepusk
