// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ArrowIconStyle: the application's style with arrow icons (the calendar's
// month buttons) that are drawn, not looked up. Without a desktop icon theme
// (no theme name, or only the "hicolor" base theme, which holds no arrows)
// asking the style for an arrow icon would make the toolkit parse the icon
// theme's index and decode arrow pictures at three sizes, all to show two
// small arrows. The same holds for the menu bar's "more" chevron, which the
// menu bar asks for when it is made. Where a desktop names an icon theme, its
// arrows are used.
// Every other part of the look is the wrapped style's.

#include <QProxyStyle>

namespace crepusk {

class ArrowIconStyle final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArrowIconStyle)
public:
    // Wraps a new style of the given key (a QStyleFactory key, such as the
    // name() of the style in force); an empty or unknown key wraps the
    // platform's default style.
    explicit ArrowIconStyle(const QString& key = QString()) : QProxyStyle(key) {}

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // True when an icon theme other than the base theme is in force, so its
    // arrows are the ones to show.
    static bool followsIconTheme();
};

}  // namespace crepusk
