// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The X display, opened before the toolkit opens it. An X server refuses
// connections for a moment while it resets after its last client has left,
// and the toolkit aborts the program when its one attempt meets that moment.
// The probe tries again for a short while, and holds its connection until it
// is destroyed, after the toolkit holds its own, so the server cannot reset
// in between.

#include <string>

struct xcb_connection_t;

namespace crepusk {

class DisplayProbe {
public:
    // Connects to the display named by DISPLAY, trying for up to timeoutMs.
    explicit DisplayProbe(int timeoutMs = 3000);
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    bool connected() const { return m_connection != nullptr; }

private:
    xcb_connection_t* m_connection = nullptr;
};

// True when the toolkit will open an X display: DISPLAY is set and no other
// platform is asked for (QT_QPA_PLATFORM unset or "xcb", no Wayland display).
bool opensXDisplay();

}  // namespace crepusk
