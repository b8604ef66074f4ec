// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_probe.h"

#include <xcb/xcb.h>

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <thread>

namespace crepusk {

// Keeps calling xcb_connect until a connection has no error or the deadline passes, waiting 25 ms
// between tries. A failed connection object is still disconnected to free it. A timeout of 0 gives
// exactly one try.
DisplayProbe::DisplayProbe(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection) == 0) {
            m_connection = connection;
            return;
        }
        xcb_disconnect(connection);
        if (Clock::now() >= deadline) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

DisplayProbe::~DisplayProbe() {
    if (m_connection) xcb_disconnect(m_connection);
}

// An explicit QT_QPA_PLATFORM starting with "xcb" counts even when a Wayland display is set. With
// it unset, WAYLAND_DISPLAY must be empty.
bool opensXDisplay() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    return !qEnvironmentVariableIsEmpty("DISPLAY") &&
           (platform.isEmpty() || platform.startsWith("xcb")) &&
           (!platform.isEmpty() || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

}  // namespace crepusk
