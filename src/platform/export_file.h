// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing an exported file: all or nothing.

#include <QString>
#include <string_view>

namespace crepusk {

// Replaces the file at path with bytes atomically (a temporary file in the
// same folder, renamed over the old one): on failure an old file stays whole
// and no part-written file is left. Returns an error sentence naming the file
// and the system's reason, or an empty text on success.
QString writeExportFile(const QString& path, std::string_view bytes);

}  // namespace crepusk
