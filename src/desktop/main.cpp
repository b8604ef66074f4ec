// SPDX-License-Identifier: GPL-3.0-or-later
// Crepusk: sunrise and sunset times for a place and day.

#include <csignal>

#include "app/run_app.h"

int main(int argc, char** argv) {
    // Past a file-size limit a write fails with an error that is shown,
    // instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    return crepusk::runApp(argc, argv);
}
