// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing a whole output to a path, whatever the path names: a regular file
// (or none yet) is replaced atomically; a terminal, a device, a pipe or a
// socket is written straight to, since replacing it would put a regular file
// in its place.

#include <QByteArray>
#include <QString>
#include <string_view>

namespace crepusk {

// What a path leads to once its links are followed.
enum class TargetKind {
    File,    // a regular file, or nothing yet: replaced whole
    Stream,  // a character device, a pipe, a socket: written straight to
};

struct WriteTarget {
    int error = 0;  // non-zero: the path cannot be written (EISDIR, ELOOP, ...)
    TargetKind kind = TargetKind::File;
    // For a file, the end of the path's chain of links, in whose folder the
    // temporary file goes; for a stream, the path as given.
    QByteArray path;
};

// Follows every link of path. A link kept by the system for an open
// descriptor (/dev/stdout, /dev/fd/3, /proc/self/fd/1) is the descriptor's
// file: a stream, or for a regular file the open file itself. A path whose
// file is the process's own standard output or error is a stream as well, so
// that writing to it keeps that descriptor's position. A block device gives
// EOPNOTSUPP, a folder EISDIR, a chain of more than 40 links ELOOP.
WriteTarget resolveWriteTarget(const QByteArray& path);

// What opening a pipe nobody reads yet does.
enum class NoReader {
    Wait,  // wait for a reader, as a shell's redirection does
    Fail,  // fail at once with ENXIO ("No such device or address")
};

// Writes bytes to path as resolveWriteTarget finds it: a file is replaced
// atomically (replaceFileWhole), a stream is opened (a socket connected to)
// and written to. Returns 0, or the error number; a failed write to a stream
// is that write's error.
int writeWholeTo(const QString& path, std::string_view bytes, NoReader noReader);

}  // namespace crepusk
