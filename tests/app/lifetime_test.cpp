// SPDX-License-Identifier: GPL-3.0-or-later
// The program ends when its last window closes; the About box outlives the
// main window.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "support/app_fixture.h"

namespace crepusk::testing {
namespace {

class Lifetime : public AppFixture {};

TEST_F(Lifetime, AboutBoxOutlivesMainWindowAndTheProgramEndsWithIt) {
    writeFile("city.txt", defaultFile(cityLine("Denver", " CO", "N39 44 W104 59 MST Y ")));
    start();
    QPointer<QDialog> about;
    app().setAboutOpener([&about](QWidget* parent) -> QWidget* {
        about = new QDialog(parent);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->show();
        return about;
    });
    mainWindow()->show();
    app().openAbout();
    ASSERT_TRUE(about);

    bool aboutOpenAfterMainClosed = false;
    bool timedOut = false;
    // Every timer below belongs to this object and ends with the test: one
    // left pending would write to this finished frame and end the event loop
    // of whatever later test of the same process happened to run it.
    QObject timers;
    QTimer::singleShot(0, &timers, [&] {
        mainWindow()->close();
        QTimer::singleShot(50, &timers, [&] {
            aboutOpenAfterMainClosed = about && about->isVisible();
            if (about) about->close();
        });
    });
    QTimer::singleShot(5000, &timers, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QApplication::setQuitOnLastWindowClosed(false);
    const int code = QApplication::exec();

    EXPECT_FALSE(timedOut) << "the program did not end when its last window closed";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(aboutOpenAfterMainClosed);
    EXPECT_EQ(app().locationForm(), nullptr);
}

}  // namespace
}  // namespace crepusk::testing
