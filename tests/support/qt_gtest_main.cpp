// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest main for the widget tests: one QApplication for the whole run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QtGlobal>

int main(int argc, char** argv) {
    // Without a display (test discovery at build time, CI) the widgets are
    // drawn off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A known short date format, whatever the machine is set to.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
