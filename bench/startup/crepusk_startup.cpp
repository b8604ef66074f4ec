// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, ending once its main window is shown.

#include "app/run_app.h"
#include "end_when_shown.h"

int main(int argc, char** argv) {
    return crepusk::runApp(argc, argv,
                           [](QWidget& window) { crepusk::bench::endWhenShown(window); });
}
