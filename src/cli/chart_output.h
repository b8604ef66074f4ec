// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// crepusk-table's pictures (--format svg or png): the year's daylight chart,
// or a day's pictures, drawn by the window's own painting code with no
// display. This code and Qt Gui and Svg with it live in a module of their
// own (picture_module.h loads it), so that a table, which is most runs,
// starts without loading the graphics libraries: two and a half times as
// fast. The module offers two plain functions.

#include <QCoreApplication>
#include <string>

#include "civil/civil_date.h"
#include "cli/table_options.h"
#include "tables/day_table.h"

#define CREPUSK_PICTURE_EXPORT extern "C" __attribute__((visibility("default")))

// The application object for a picture: a QGuiApplication, always on the
// offscreen platform (whatever QT_QPA_PLATFORM names), so that no display is
// needed. The caller owns it.
CREPUSK_PICTURE_EXPORT QCoreApplication* crepusk_picture_application(int* argc, char** argv);

// The picture's bytes, at --width by --height pixels, into *bytes: the chart
// of the whole year of the options' first day, today marked when it is in
// that year; or with --chart day or path the day pictures of that day, now
// marked when it is today, in the default (light) palette's colours.
CREPUSK_PICTURE_EXPORT void crepusk_picture_bytes(const crepusk::TableOptions* options,
                                                  const crepusk::TablePlace* place,
                                                  const crepusk::CivilDate* today,
                                                  std::string* bytes);
