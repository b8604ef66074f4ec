// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace crepusk {

namespace {

// The folder is that of the file the link chain ends at, so writers that reach one file through
// different links lock the same folder; a failed open gives -1, and the constructor then holds
// nothing.
int openFolderOf(const QString& filePath) {
    const LinkChainEnd end = endOfLinks(nativePath(filePath));
    const QByteArray folder =
        QFile::encodeName(QFileInfo(QFile::decodeName(end.path)).absolutePath());
    return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(const QString& filePath) : m_folder(openFolderOf(filePath)) {
    if (!m_folder.valid()) return;
    int result = 0;
    // A wait cut short by a signal (EINTR) is retried; any other failure leaves m_held false.
    do {
        result = ::flock(m_folder.get(), LOCK_EX);
    } while (result != 0 && errno == EINTR);
    m_held = result == 0;
}

}  // namespace crepusk
