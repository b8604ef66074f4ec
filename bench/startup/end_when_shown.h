// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Start-up benchmarks: ends the process as soon as a window is on screen
// (exposed and painted), so that a measurement of the whole process covers
// exactly the work up to the first shown window.

class QWidget;

namespace crepusk::bench {

[[noreturn]] void endWhenShown(QWidget& window);

}  // namespace crepusk::bench
