// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: a Qt Widgets window of the main window's size that
// shows one line of text (so that, like any window with text, it loads the
// font database), built with the same compiler flags and Qt as the program.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "end_when_shown.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal");
    window.resize(306, 287);
    QLabel text("Minimal", &window);
    text.move(10, 10);
    window.show();
    crepusk::bench::endWhenShown(window);
}
