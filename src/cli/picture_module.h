// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The module that draws crepusk-table's pictures (chart_output.h), loaded
// only by a run that makes a picture: from the installed programs' library
// folder, else from beside the program (a build folder, an unpacked copy).

#include <QCoreApplication>
#include <memory>
#include <string>

#include "civil/civil_date.h"
#include "cli/chart_output.h"
#include "cli/table_options.h"
#include "tables/day_table.h"

namespace crepusk {

bool isPictureFormat(TableFormat format);

class PictureModule {
public:
    // Loads the module; when it cannot be, loaded() is false and error()
    // says why (the loader's own words).
    static PictureModule load();

    bool loaded() const { return application_ != nullptr; }
    const std::string& error() const { return error_; }

    // The picture's application object (see chart_output.h); loaded() only.
    std::unique_ptr<QCoreApplication> application(int& argc, char** argv) const;
    // The picture's bytes (see chart_output.h); loaded() only.
    std::string bytes(const TableOptions& options, const TablePlace& place, CivilDate today) const;

private:
    // The module's two functions, typed by their declarations.
    decltype(&crepusk_picture_application) application_ = nullptr;
    decltype(&crepusk_picture_bytes) bytes_ = nullptr;
    std::string error_;
};

}  // namespace crepusk
