// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QFile>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

namespace crepusk {

Descriptor::~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
}

int Descriptor::close() {
    const int result = ::close(m_fd);
    m_fd = -1;
    return result == 0 ? 0 : errno;
}

int writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        written += static_cast<std::size_t>(n);
    }
    return 0;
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

namespace {

// The folder part of a path as written: "a/b" for "a/b/c", "/" for "/c",
// empty for "c".
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return {};
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

bool onProcFileSystem(const QByteArray& folder) {
    struct statfs fs {};
    return ::statfs(folder.isEmpty() ? "." : folder.constData(), &fs) == 0 &&
           fs.f_type == PROC_SUPER_MAGIC;
}

}  // namespace

LinkChainEnd endOfLinks(const QByteArray& path) {
    constexpr int kMostLinks = 40;
    LinkChainEnd end{path};
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(end.path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return end;
        const QByteArray folder = folderOf(end.path);
        if (onProcFileSystem(folder)) {
            end.throughKernelLink = true;
            return end;
        }
        if (links == kMostLinks) {
            end.error = ELOOP;
            return end;
        }
        QByteArray text(info.st_size > 0 ? info.st_size + 1 : PATH_MAX, '\0');
        const ssize_t n = ::readlink(end.path.constData(), text.data(), text.size());
        if (n < 0) {
            end.error = errno;
            return end;
        }
        text.truncate(n);
        // Joined as text, not cleaned: the system resolves "l/.." through l.
        if (text.startsWith('/') || folder.isEmpty()) {
            end.path = text;
        } else {
            end.path = folder + (folder.endsWith('/') ? "" : "/") + text;
        }
    }
}

namespace {

// The temporary file a signal that ends the program removes first.
char g_temporary[PATH_MAX + 1];
volatile sig_atomic_t g_armed = 0;
constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGINT, SIGHUP};
std::array<struct sigaction, kEndingSignals.size()> g_previous{};

void onEndingSignal(int signal) {
    if (g_armed) ::unlink(g_temporary);
    g_armed = 0;
    // The signal again, with the disposition it had: the program ends, or
    // its own handler runs, as without the write.
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (kEndingSignals[i] == signal) ::sigaction(signal, &g_previous[i], nullptr);
    }
    ::raise(signal);
}

// While it lives, the ending signals remove the temporary file armed.
class TemporaryGuard {
public:
    TemporaryGuard() {
        struct sigaction action {};
        action.sa_handler = onEndingSignal;
        ::sigemptyset(&action.sa_mask);
        for (const int signal : kEndingSignals) ::sigaddset(&action.sa_mask, signal);
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
            ::sigaction(kEndingSignals[i], nullptr, &g_previous[i]);
            // An ignored signal (nohup) stays ignored: it ends nothing.
            if (g_previous[i].sa_handler == SIG_IGN) continue;
            ::sigaction(kEndingSignals[i], &action, nullptr);
            m_installed[i] = true;
        }
    }
    ~TemporaryGuard() {
        g_armed = 0;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
            if (m_installed[i]) ::sigaction(kEndingSignals[i], &g_previous[i], nullptr);
        }
    }
    TemporaryGuard(const TemporaryGuard&) = delete;
    TemporaryGuard& operator=(const TemporaryGuard&) = delete;

    void arm(const QByteArray& path) {
        if (path.size() > PATH_MAX) return;
        std::memcpy(g_temporary, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        g_armed = 1;
    }
    void disarm() { g_armed = 0; }

private:
    std::array<bool, kEndingSignals.size()> m_installed{};
};

// Removes ".NAME.XXXXXX" files in folder that a write of NAME killed outright
// (SIGKILL, a crash, a power cut) left, once they are stale.
void clearLeftovers(const QByteArray& folder, const QByteArray& name) {
    Descriptor folderFd(
        ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.valid()) return;
    DIR* listing = ::fdopendir(::dup(folderFd.get()));
    if (!listing) return;
    const QByteArray prefix = "." + name + ".";
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        if (entryName.size() != prefix.size() + 6 || !entryName.startsWith(prefix)) continue;
        struct stat info {};
        if (::fstatat(folderFd.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            now - info.st_mtime < kStaleTemporarySeconds) {
            continue;
        }
        ::unlinkat(folderFd.get(), entry->d_name, 0);
    }
    ::closedir(listing);
}

}  // namespace

int replaceFileWhole(const QString& path, std::string_view bytes) {
    // Links are followed: the file the chain leads to is replaced, the links stay.
    const LinkChainEnd chain = endOfLinks(nativePath(path));
    if (chain.error != 0) return chain.error;
    const QByteArray& targetName = chain.path;

    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return EISDIR;
    // A file the user may not write is not replaced, though its folder allows it.
    if (exists && ::access(targetName.constData(), W_OK) != 0) return errno;

    // The new content goes to a file beside it that then takes its place.
    const QByteArray folder = folderOf(targetName);
    const QByteArray name = targetName.mid(targetName.lastIndexOf('/') + 1);
    QByteArray temporary =
        (folder.isEmpty() ? QByteArray() : folder + (folder.endsWith('/') ? "" : "/")) + "." +
        name + ".XXXXXX";
    TemporaryGuard guard;
    // The ending signals wait while the file is made and armed, so that none
    // comes between the two.
    sigset_t ending{}, previousMask{};
    ::sigemptyset(&ending);
    for (const int signal : kEndingSignals) ::sigaddset(&ending, signal);
    ::pthread_sigmask(SIG_BLOCK, &ending, &previousMask);
    Descriptor file(::mkstemp(temporary.data()));
    const int made = errno;
    if (file.valid()) guard.arm(temporary);
    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    if (!file.valid()) return made;
    const auto discard = [&](int error) {
        ::unlink(temporary.constData());
        guard.disarm();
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
    guard.disarm();
    clearLeftovers(folder, name);
    return 0;
}

}  // namespace crepusk
