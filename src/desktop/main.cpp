// SPDX-License-Identifier: GPL-3.0-or-later
// Crepusk: sunrise and sunset times for a place and day.

#include "app/run_app.h"

int main(int argc, char** argv) {
    return crepusk::runApp(argc, argv);
}
