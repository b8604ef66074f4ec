// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/write_target.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/file_io.h"

namespace crepusk {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The process's standard output or error when info is its file, else -1.
int standardDescriptorOf(const struct stat& info) {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(fd, &open) == 0 && sameFile(open, info)) return fd;
    }
    return -1;
}

// A stream socket connected to the socket bound at path.
int connectSocket(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Opens the stream at path for writing: -1 with errno on failure.
int openStream(const QByteArray& path, const struct stat& info, NoReader noReader) {
    if (S_ISSOCK(info.st_mode)) return connectSocket(path);
    int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    if (S_ISREG(info.st_mode)) flags |= O_TRUNC;
    const bool failWithoutReader = S_ISFIFO(info.st_mode) && noReader == NoReader::Fail;
    if (failWithoutReader) flags |= O_NONBLOCK;
    const int fd = ::open(path.constData(), flags);
    // The pipe has a reader: from here on, writes wait for it as usual.
    if (fd >= 0 && failWithoutReader) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int writeStream(const QByteArray& path, std::string_view bytes, NoReader noReader) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return errno;
    const int standard = standardDescriptorOf(info);
    if (standard >= 0) return writeAll(standard, bytes);
    Descriptor stream(openStream(path, info, noReader));
    if (!stream.valid()) return errno;
    if (const int error = writeAll(stream.get(), bytes)) return error;
    return stream.close();
}

}  // namespace

WriteTarget resolveWriteTarget(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return {EISDIR, TargetKind::File, path};
        if (S_ISBLK(info.st_mode)) return {EOPNOTSUPP, TargetKind::Stream, path};
        if (!S_ISREG(info.st_mode) || standardDescriptorOf(info) >= 0) {
            return {0, TargetKind::Stream, path};
        }
    }
    // A regular file, or nothing yet: the end of the chain of links is replaced.
    const LinkChainEnd end = endOfLinks(path);
    if (end.error != 0) return {end.error, TargetKind::File, end.path};
    if (end.throughKernelLink) return {0, TargetKind::Stream, path};
    return {0, TargetKind::File, end.path};
}

int writeWholeTo(const QString& path, std::string_view bytes, NoReader noReader) {
    const WriteTarget target = resolveWriteTarget(nativePath(path));
    if (target.error != 0) return target.error;
    if (target.kind == TargetKind::Stream) return writeStream(target.path, bytes, noReader);
    return replaceFileWhole(QFile::decodeName(target.path), bytes);
}

}  // namespace crepusk
