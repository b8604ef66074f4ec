// SPDX-License-Identifier: GPL-3.0-or-later
// Takes a screenshot of the running program as a user sees it: the main
// window, one of its menus open when asked, under the default or a dark
// palette. Run it on a display (xvfb-run, or a Wayland compositor):
//
//   window_shot out.png [light|dark] [menuView]
//
// The picture is the screen's pixels round the window and the open menu.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "app/run_app.h"
#include "support/dark_palette.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png [light|dark] [menu object name]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const bool dark = argc > 2 && QByteArray(argv[2]) == "dark";
    const QString menuName = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    int status = 0;
    const int runStatus = crepusk::runApp(1, argv, [&](QWidget& window) {
        if (dark) QApplication::setPalette(crepusk::testing::darkPalette());
        QTimer::singleShot(400, &window, [&window, menuName] {
            if (menuName.isEmpty()) return;
            auto* bar = window.findChild<QMenuBar*>();
            auto* menu = window.findChild<QMenu*>(menuName);
            if (bar && menu) bar->setActiveAction(menu->menuAction());
        });
        QTimer::singleShot(1200, &window, [&window, menuName, out, &status] {
            QRect area = window.frameGeometry();
            if (auto* menu = window.findChild<QMenu*>(menuName); menu && menu->isVisible()) {
                area = area.united(menu->geometry());
            }
            QScreen* screen = window.screen();
            const QPixmap shot =
                screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            if (shot.isNull() || !shot.save(out)) {
                // Where the screen cannot be read (Wayland), the window draws itself.
                if (!window.grab().save(out)) status = 1;
            }
            QCoreApplication::exit(0);
        });
    });
    return status ? status : runStatus;
}
