// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace crepusk {

Descriptor::~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
}

int Descriptor::close() {
    const int result = ::close(m_fd);
    m_fd = -1;
    return result == 0 ? 0 : errno;
}

int writeAllAt(int fd, std::string_view bytes, off_t offset, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + written, bytes.size() - written,
                                   offset + static_cast<off_t>(written));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

int replaceFileWhole(const QString& path, std::string_view bytes) {
    // A link is followed: the file it leads to is replaced, the link stays.
    const QFileInfo linkInfo(path);
    const QString target = linkInfo.isSymLink() ? linkInfo.symLinkTarget() : path;
    const QByteArray targetName = nativePath(target);

    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return EISDIR;
    // A file the user may not write is not replaced, though its folder allows it.
    if (exists && ::access(targetName.constData(), W_OK) != 0) return errno;

    // The new content goes to a file beside it that then takes its place.
    const QFileInfo targetInfo(target);
    QByteArray temporary =
        nativePath(targetInfo.absoluteDir().filePath("." + targetInfo.fileName() + ".XXXXXX"));
    Descriptor file(::mkstemp(temporary.data()));
    if (!file.valid()) return errno;
    const auto discard = [&](int error) {
        ::unlink(temporary.constData());
        return error;
    };
    mode_t mode = 0;
    if (exists) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(file.get(), mode) != 0) return discard(errno);
    std::size_t written = 0;
    if (const int error = writeAllAt(file.get(), bytes, 0, written)) return discard(error);
    if (::fsync(file.get()) != 0) return discard(errno);
    if (const int error = file.close()) return discard(error);
    if (::rename(temporary.constData(), targetName.constData()) != 0) return discard(errno);
    return 0;
}

}  // namespace crepusk
