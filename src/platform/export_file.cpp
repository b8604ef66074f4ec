// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/export_file.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/file_io.h"
#include "platform/write_target.h"

namespace crepusk {

QString writeExportFile(const QString& path, std::string_view bytes) {
    const int error = writeWholeTo(path, bytes, NoReader::Fail);
    if (error == 0) return {};
    //: %1 is the file, %2 the system's reason ("Permission denied").
    return QCoreApplication::translate("crepusk::ExportFile", "Could not write \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), systemReason(error));
}

}  // namespace crepusk
