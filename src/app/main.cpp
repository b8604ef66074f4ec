// Crepusk: sunrise and sunset times for a place and day.

#include <QApplication>
#include <QStyle>
#include <cstdio>
#include <optional>

#include "app/city_folder.h"
#include "app/crepusk.h"
#include "app/display_probe.h"
#include "app/main_window.h"
#include "ui/arrow_icon_style.h"
#ifdef CREPUSK_END_WHEN_SHOWN
#include "end_when_shown.h"  // the start-up benchmark's build of this file
#endif

namespace {

// Without a display the toolkit would only fail with its own error.
bool displayMissing() {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (displayMissing()) {
        std::fprintf(stderr,
                     "crepusk: no display was found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Run it on a desktop, or under a virtual display: xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "crepusk");
        return 2;
    }
    // The probe's connection is held until the toolkit has its own.
    std::optional<crepusk::DisplayProbe> probe;
    if (crepusk::opensXDisplay()) {
        probe.emplace();
        if (!probe->connected()) {
            std::fprintf(stderr,
                         "crepusk: the display %s does not answer (no X server there, or it "
                         "refuses this user).\n",
                         qgetenv("DISPLAY").constData());
            return 2;
        }
    }
    QApplication app(argc, argv);
    probe.reset();
    QApplication::setApplicationName("crepusk");
    // Desktops match the window to its desktop entry (and icon) by this name.
    QGuiApplication::setDesktopFileName(CREPUSK_APP_ID);
    // The style in force (the platform's, or one asked for by -style or
    // QT_STYLE_OVERRIDE), with arrow icons that need no icon theme.
    QApplication::setStyle(new crepusk::ArrowIconStyle(QApplication::style()->name()));
    // The About box may stay open after the main window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    crepusk::Crepusk crepusk(crepusk::cityFolder(QCoreApplication::applicationDirPath()));
    crepusk.start();
    // The main window's icon, decoded once, serves every window.
    QApplication::setWindowIcon(crepusk.mainWindow()->windowIcon());
    crepusk.mainWindow()->show();
#ifdef CREPUSK_END_WHEN_SHOWN
    crepusk::bench::endWhenShown(*crepusk.mainWindow());
#endif
    return QApplication::exec();
}
