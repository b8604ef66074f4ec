// SPDX-License-Identifier: GPL-3.0-or-later
// A second floor for start-up: the minimal window holding nothing but a
// month calendar, the toolkit's own, at the size and under the style that the
// program gives its calendar. No window that shows such a calendar can start
// with less work; the program's main window adds the result boxes, buttons,
// the hidden location dialog and the city list to it.

#include <QApplication>
#include <QCalendarWidget>
#include <QStyle>
#include <QWidget>

#include "end_when_shown.h"
#include "ui/arrow_icon_style.h"
#include "ui/twips.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new crepusk::ArrowIconStyle(QApplication::style()->name()));
    QWidget window;
    window.setWindowTitle("Minimal");
    window.resize(306, 287);
    QCalendarWidget calendar(&window);
    calendar.setGeometry(crepusk::twipsRect(0, 0, 4575, 3255));
    window.show();
    crepusk::bench::endWhenShown(window);
}
