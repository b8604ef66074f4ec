// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/crepusk.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

#include "app/calcs.h"
#include "app/catalogue.h"
#include "app/location_presenter.h"
#include "app/main_window.h"
#include "ui/about_box.h"
#include "ui/location_form.h"

namespace crepusk {

namespace {

constexpr char kPreciseTimesKey[] = "preciseTimes";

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
    m_helpOpener = [](const QString& helpFile) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
    };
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
    m_state.PreciseTimes = settings()->value(kPreciseTimesKey, false).toBool();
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
    const QString helpFile = QDir(m_helpFolder).filePath("Crepusk.hlp");
    if (m_helpOpener && QFileInfo::exists(helpFile)) m_helpOpener(helpFile);
}

CityFileRead Crepusk::readCityFile(const QString& path) const {
    return m_cityFileReader ? m_cityFileReader(path) : crepusk::readCityFile(path);
}

std::unique_ptr<QSettings> Crepusk::settings() const {
    if (m_settingsFile.isEmpty()) return std::make_unique<QSettings>("crepusk", "crepusk");
    return std::make_unique<QSettings>(m_settingsFile, QSettings::IniFormat);
}

void Crepusk::setPreciseTimes(bool on) {
    if (m_state.PreciseTimes == on) return;
    m_state.PreciseTimes = on;
    settings()->setValue(kPreciseTimesKey, on);
    if (m_locationForm) ShowTimes(*this);
}

void Crepusk::quitWhenNoWindowIsLeft() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) return;
    }
    QCoreApplication::quit();
}

}  // namespace crepusk
