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
    QTimer::singleShot(0, mainWindow(), [&] {
        mainWindow()->close();
        QTimer::singleShot(50, [&] {
            aboutOpenAfterMainClosed = about && about->isVisible();
            if (about) about->close();
        });
    });
    QTimer::singleShot(5000, [&] {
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
