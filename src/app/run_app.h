// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window program from its command line to the end of its event loop.

#include <functional>

class QWidget;

namespace crepusk {

// Called once the main window has been shown, before the event loop runs.
using ShownHook = std::function<void(QWidget& mainWindow)>;

// Checks that a display answers (else says so on standard error and returns
// 2), builds the application and its windows, shows the main window, calls
// whenShown when given, and runs the event loop; returns its exit status.
int runApp(int argc, char** argv, const ShownHook& whenShown = {});

}  // namespace crepusk
