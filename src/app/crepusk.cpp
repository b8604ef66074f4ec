// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/crepusk.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

#include "app/calcs.h"
#include "app/catalogue.h"
#include "app/location_presenter.h"
#include "app/main_window.h"
#include "app/view_choices.h"
#include "ui/about_box.h"
#include "ui/location_form.h"

namespace crepusk {

namespace {

// A message box over parent. While the parent is not shown yet (a message of
// start-up, before the main window appears), the box waits for the event
// loop, so that it comes over the shown window instead of before it.
void showMessage(QWidget* parent, const QString& text) {
    if (parent && !parent->isVisible()) {
        QTimer::singleShot(0, parent, [parent, text] {
            QMessageBox::information(parent, "Crepusk", text, QMessageBox::Ok);
        });
        return;
    }
    QMessageBox::information(parent, "Crepusk", text, QMessageBox::Ok);
}

}  // namespace

Crepusk::Crepusk(QString cityFolder, QObject* parent)
    : QObject(parent), m_cityFolder(std::move(cityFolder)), m_notifier(showMessage) {
    m_aboutOpener = [](QWidget* owner) -> QWidget* { return AboutBox::open(owner); };
    m_clock = [] { return QDate::currentDate(); };
    m_helpOpener = [](const QUrl& manual) { return QDesktopServices::openUrl(manual); };
    m_helpFolder = QCoreApplication::applicationDirPath();
    m_cityFileReader = [](const QString& path) { return crepusk::readCityFile(path); };
}

Crepusk::~Crepusk() {
    delete m_locationForm;
    m_mainWindow.reset();
}

QString Crepusk::versionCaption() {
    return QString("Crepusk %1.%2%3")
        .arg(CREPUSK_VERSION_MAJOR)
        .arg(CREPUSK_VERSION_MINOR)
        .arg(CREPUSK_VERSION_PATCH);
}

void Crepusk::start() {
    m_mainWindow = std::make_unique<MainWindow>(*this);
    // The About box outlives the main window; the program ends with the last window.
    connect(m_mainWindow.get(), &MainWindow::closed, this, &Crepusk::quitWhenNoWindowIsLeft,
            Qt::QueuedConnection);
    m_state.SelDate = m_clock ? m_clock() : QDate::currentDate();
    {
        // The calendar shows today as well; the day is not picked, so nothing
        // recomputes before the city list is loaded.
        const QSignalBlocker quiet(m_mainWindow->selCal());
        m_mainWindow->selCal()->setSelectedDate(m_state.SelDate);
    }
    readViewChoices(m_settingsFile, m_state, m_language);
    m_mainWindow->showViewChoices();
    ensureLocationForm();
    LoadCityList(*this);
}

LocationForm* Crepusk::ensureLocationForm() {
    if (!m_locationForm) {
        // A new dialog starts with DSTCk unticked, so DSTOn starts false with it.
        m_state.DSTOn = false;
        m_locationForm = new LocationForm(m_mainWindow.get());
        new LocationPresenter(*this, *m_locationForm);
        m_locationForm->showDstRule(dstRuleName(m_state));
        // The dialog's load step writes the version caption into the main window.
        if (m_mainWindow) m_mainWindow->setWindowTitle(versionCaption());
    }
    return m_locationForm;
}

LocationForm* Crepusk::locationForm() const {
    return m_locationForm.data();
}

void Crepusk::discardLocationForm() {
    if (!m_locationForm) return;
    LocationForm* form = m_locationForm;
    // Hidden while still current: a focused box's leave handler runs here and
    // must find this dialog, not create a new one.
    form->hide();
    m_locationForm = nullptr;
    // The dialog may be discarded from inside one of its own handlers.
    form->deleteLater();
}

void Crepusk::notify(const QString& text) {
    QWidget* parent = m_locationForm && m_locationForm->isVisible()
                          ? static_cast<QWidget*>(m_locationForm)
                          : m_mainWindow.get();
    if (m_notifier) m_notifier(parent, text);
}

void Crepusk::openAbout() {
    if (!m_aboutOpener) return;
    if (QWidget* about = m_aboutOpener(m_mainWindow.get())) {
        connect(about, &QObject::destroyed, this, &Crepusk::quitWhenNoWindowIsLeft,
                Qt::QueuedConnection);
    }
}

void Crepusk::openHelp() {
    const QDir folder(m_helpFolder);
    const QString helpFile = folder.filePath("Crepusk.hlp");
    if (QFileInfo::exists(helpFile)) {
        if (m_helpOpener) m_helpOpener(QUrl::fromLocalFile(helpFile));
        return;
    }
    // The installed manual page, in the desktop's help viewer.
    if (QFileInfo::exists(folder.filePath("../share/man/man1/crepusk.1.gz")) && m_helpOpener &&
        m_helpOpener(QUrl("man:crepusk(1)"))) {
        return;
    }
    for (const char* readme : {"../share/doc/crepusk/README.md", "../README.md"}) {
        const QString path = QDir::cleanPath(folder.filePath(readme));
        if (QFileInfo::exists(path) && m_helpOpener && m_helpOpener(QUrl::fromLocalFile(path))) {
            return;
        }
    }
    notify(tr("No viewer could open the manual. In a terminal, \"man crepusk\" shows it; it is "
              "also at %1.")
               .arg(CREPUSK_WEB));
}

void Crepusk::quit() {
    discardLocationForm();
    QCoreApplication::exit(0);
}

CityFileRead Crepusk::readCityFile(const QString& path) const {
    return m_cityFileReader ? m_cityFileReader(path) : crepusk::readCityFile(path);
}

bool Crepusk::setViewChoice(bool AppState::*member, bool on) {
    if (m_state.*member == on) return false;
    m_state.*member = on;
    if (const ViewChoice* choice = viewChoiceFor(member)) {
        writeViewChoice(m_settingsFile, *choice, on);
    }
    return true;
}

void Crepusk::setPreciseTimes(bool on) {
    if (setViewChoice(&AppState::PreciseTimes, on) && m_locationForm) ShowTimes(*this);
}

void Crepusk::setPhaseSymbols(bool on) {
    if (setViewChoice(&AppState::PhaseSymbols, on) && m_mainWindow) {
        m_mainWindow->showViewChoices();
    }
}

void Crepusk::setClockStyle(ClockStyle style) {
    if (m_state.Clock == style) return;
    m_state.Clock = style;
    writeClockChoice(m_settingsFile, style);
    if (m_locationForm) ShowTimes(*this);
}

void Crepusk::quitWhenNoWindowIsLeft() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) return;
    }
    QCoreApplication::quit();
}

}  // namespace crepusk
