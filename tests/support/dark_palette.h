// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dark palette as a dark desktop sets it (light text on near-black
// windows and boxes), for tests and screenshots.

#include <QColor>
#include <QPalette>

namespace crepusk::testing {

inline QPalette darkPalette() {
    // Roles not set below keep whatever a default-constructed QPalette has.
    QPalette p;
    // Base is darker than Window, so edit boxes read as recessed, and one light text colour serves
    // every text role.
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    // AlternateBase lies between Base and Window, for striped rows.
    p.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xff, 0x6b, 0x6b));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x8e, 0xd9));
    p.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
    // Light, Midlight, Button, Mid, Dark and Shadow fall in brightness in that order (0x4a, 0x40,
    // 0x35, 0x24, 0x18, 0x00), which keeps bevels shaded the usual way.
    p.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
    p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::Mid, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    p.setColor(QPalette::Shadow, QColor(0x00, 0x00, 0x00));
    // The calls above without a group set every group; this loop must come after them to override
    // only the Disabled group, making disabled text a mid grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    return p;
}

}  // namespace crepusk::testing
