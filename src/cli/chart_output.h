// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// crepusk-table's pictures (--format svg or png): the year's daylight chart,
// drawn by the window's own painting code with no display.

#include <QCoreApplication>
#include <memory>
#include <string>

#include "civil/civil_date.h"
#include "cli/table_options.h"
#include "tables/day_table.h"

namespace crepusk {

bool isPictureFormat(TableFormat format);

// The application object: for a picture a QGuiApplication, always on the
// offscreen platform (whatever QT_QPA_PLATFORM names), so that no display is
// needed; else a QCoreApplication.
std::unique_ptr<QCoreApplication> makeTableApplication(int& argc, char** argv, bool picture);

// The picture's bytes, at --width by --height pixels: the chart of the whole
// year of the options' first day, today marked when it is in that year; or
// with --chart day or path the day pictures of that day, now marked when it
// is today, in the default (light) palette's colours.
std::string chartBytes(const TableOptions& options, const TablePlace& place, CivilDate today);

}  // namespace crepusk
