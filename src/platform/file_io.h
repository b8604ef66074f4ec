// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File operations on POSIX descriptors that report the system's error
// numbers, for writers that must say why they failed and leave nothing half
// written.

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string_view>

namespace crepusk {

// Closes the descriptor it holds when it goes out of scope, unless closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now; 0 on success, else the error number.
    int close();

private:
    int m_fd;
};

// Writes all of bytes at the descriptor's position (a pipe, a socket, a
// terminal), or stops at the first write that fails. Returns 0, or the error
// number.
int writeAll(int fd, std::string_view bytes);

// Writes all of bytes at offset, or stops at the first write that fails.
// Returns 0, or the error number; written counts the bytes that reached the
// file. A short write is followed by one more, which gives the reason.
int writeAllAt(int fd, std::string_view bytes, off_t offset, std::size_t& written);

// The path as the system's file functions take it.
QByteArray nativePath(const QString& path);

// The system's own wording for an error number: "Permission denied", "No
// space left on device", "File too large".
QString systemReason(int error);

// The end of path's chain of links: each link's text is read, a relative one
// taken from the link's own folder, until a path that is not a link (or does
// not exist yet). A link the system keeps for an open descriptor (in /proc)
// ends the chain as it stands, and throughKernelLink is set, since its text
// is no path. error is ELOOP after 40 links, or the error of reading a link.
struct LinkChainEnd {
    QByteArray path;
    bool throughKernelLink = false;
    int error = 0;
};
LinkChainEnd endOfLinks(const QByteArray& path);

// Replaces the file at path with bytes: they go to a temporary file beside it,
// which is synced and then renamed over it, so on failure an old file stays
// whole and no temporary file is left. Links are followed to the end of
// their chain (the file it leads to is replaced, in its own folder; the
// links stay); a file the user may not write is refused
// even where its folder would allow the rename; the new file keeps the old
// one's permissions, or gets the umask's for a new file. Returns 0 on
// success, else the error number (EISDIR for a folder in the file's place).
// SIGTERM, SIGINT or SIGHUP during the write removes the temporary file before
// the signal takes its course; a success clears what an earlier write that
// was killed outright left beside the file (kStaleTemporarySeconds old).
int replaceFileWhole(const QString& path, std::string_view bytes);

// How old a left-over temporary file of an earlier write must be before a
// later write of the same file removes it: older than any write in progress.
inline constexpr int kStaleTemporarySeconds = 3600;

}  // namespace crepusk
