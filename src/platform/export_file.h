// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing an exported file: all or nothing.

#include <QString>
#include <string_view>

namespace crepusk {

// Replaces the file at path with bytes atomically (a temporary file in the
// folder of the file its links lead to, renamed over the old one): on failure
// an old file stays whole and no part-written file is left. A device, a pipe
// or a socket is written straight to; a pipe nobody reads fails at once
// rather than wait. Returns an error sentence naming the file
// and the system's reason, or an empty text on success.
QString writeExportFile(const QString& path, std::string_view bytes);

}  // namespace crepusk
