// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_when_shown.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace crepusk::bench {

void endWhenShown(QWidget& window) {
    QWindow* handle = window.windowHandle();
    while (handle == nullptr || !handle->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        handle = window.windowHandle();
    }
    QCoreApplication::processEvents();  // the paint that the exposure asked for
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace crepusk::bench
