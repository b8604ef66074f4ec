// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_app.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <csignal>
#include <cstdio>
#include <optional>

#include "app/crepusk.h"
#include "app/display_probe.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "platform/city_folder.h"
#include "platform/translations.h"
#include "ui/arrow_icon_style.h"

namespace crepusk {

namespace {

// Without a display the toolkit would only fail with its own error.
bool displayMissing() {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The desktop entry's action asked for on the command line ("--find-place"
// is "find-place"), else empty.
QString desktopAction(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == "--find-place" || argument == "--year-chart") return argument.mid(2);
    }
    return QString();
}

}  // namespace

int runApp(int argc, char** argv, const ShownHook& whenShown) {
    if (displayMissing()) {
        std::fprintf(stderr,
                     "crepusk: no display was found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Run it on a desktop, or under a virtual display: xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "crepusk");
        return 2;
    }
    // The probe's connection is held until the toolkit has its own.
    std::optional<DisplayProbe> probe;
    if (opensXDisplay()) {
        probe.emplace();
        if (!probe->connected()) {
            std::fprintf(stderr,
                         "crepusk: the display %s does not answer (no X server there, or it "
                         "refuses this user).\n",
                         qgetenv("DISPLAY").constData());
            return 2;
        }
    }
    // An export to a pipe whose reader goes away is a failed write with its
    // message ("Broken pipe"), not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    probe.reset();
    QApplication::setApplicationName("crepusk");
    // The desktop's language, before any text is made; then its direction.
    installTranslations();
    QGuiApplication::setLayoutDirection(desktopLayoutDirection(QLocale::system().uiLanguages()));
    // Desktops match the window to its desktop entry (and icon) by this name.
    QGuiApplication::setDesktopFileName(CREPUSK_APP_ID);
    // The style in force (the platform's, or one asked for by -style or
    // QT_STYLE_OVERRIDE), with arrow icons that need no icon theme.
    QApplication::setStyle(new ArrowIconStyle(QApplication::style()->name()));
    // The About box may stay open after the main window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // One window per session: a second start hands over to the first and ends.
    const QString action = desktopAction(QCoreApplication::arguments());
    SingleInstance instance;
    if (instance.claim(action) == SingleInstance::Outcome::HandedOver) return 0;

    Crepusk program(cityFolder(QCoreApplication::applicationDirPath()));
    // The clock's default follows the language the window speaks.
    program.setLanguage(loadedLanguage());
    program.start();
    instance.setHandler(
        [&program](const QString& asked) { program.mainWindow()->activateFromDesktop(asked); });
    // The main window's icon, decoded once, serves every window.
    QApplication::setWindowIcon(program.mainWindow()->windowIcon());
    program.mainWindow()->show();
    if (!action.isEmpty()) program.mainWindow()->activateFromDesktop(action);
    if (whenShown) whenShown(*program.mainWindow());
    return QApplication::exec();
}

}  // namespace crepusk
