// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>

#include "platform/file_io.h"

namespace crepusk {

// XDG_RUNTIME_DIR is used only when it holds an absolute path. Otherwise the lock goes in the
// temporary folder, with the user number keeping users apart.
RunLock::RunLock() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    m_path = QDir::isAbsolutePath(runtime)
                 ? runtime + "/crepusk-reminders.lock"
                 : QDir::tempPath() + QString("/crepusk-reminders-%1.lock").arg(getuid());
    // O_NOFOLLOW refuses a symbolic link at the path, and O_CLOEXEC keeps the descriptor out of
    // child programs.
    m_fd = open(nativePath(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        m_error = systemReason(errno);
        return;
    }
    m_held = flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    // EWOULDBLOCK means another process holds the lock, which leaves error() empty.
    if (!m_held && errno != EWOULDBLOCK) m_error = systemReason(errno);
}

RunLock::~RunLock() {
    // Closing the descriptor releases the flock.
    if (m_fd >= 0) close(m_fd);
}

}  // namespace crepusk
