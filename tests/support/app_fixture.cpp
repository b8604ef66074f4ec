// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/app_fixture.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "cities/city_file.h"

namespace crepusk::testing {

// The columns text is copied unchanged between the tabs, so any separators inside it are the
// caller's to supply.
std::string cityLine(const std::string& name, const std::string& region,
                     const std::string& columns) {
    return name + "\t" + region + "\t" + columns + "\tXXX\tD";
}

std::string defaultFile(const std::string& line) {
    // These bytes come from the application's own defaultFileBytes, unlike kCityFileHeader, which
    // is written out by hand.
    return defaultFileBytes(line);
}

void AppFixture::TearDown() {
    m_app.reset();
    // Let discarded windows go before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppFixture::writeFile(const QString& name, const std::string& bytes) {
    // Both checks are fatal assertions, so a failed open or short write ends only writeFile; the
    // calling test goes on unless it checks for a fatal failure.
    QFile file(QDir(m_dir.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

std::string AppFixture::readFile(const QString& name) const {
    QFile file(QDir(m_dir.path()).filePath(name));
    // A readable marker in place of the contents, so a comparison with expected bytes fails
    // visibly rather than matching an empty file.
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
}

void AppFixture::start() {
    // The hooks are installed after construction but before start(), so start-up's own messages,
    // settings and idea of today already go through them.
    m_app = std::make_unique<Crepusk>(m_dir.path());
    m_app->setNotifier([this](QWidget*, const QString& text) { messages.append(text); });
    m_app->setAboutOpener([](QWidget*) -> QWidget* { return nullptr; });
    // The clock reads today at each call, so a test that sets today before start() changes what
    // start-up sees.
    m_app->setClock([this] { return today; });
    // No test opens a real viewer: manuals are recorded.
    m_app->setHelpFolder(m_dir.path());
    m_app->setHelpOpener([this](const QUrl& manual) {
        manuals.append(manual);
        return true;
    });
    // Never the user's own settings file.
    m_app->setSettingsFile(m_dir.filePath("settings.ini"));
    // Left unset, the application keeps its own city file reader.
    if (cityFileReader) m_app->setCityFileReader(cityFileReader);
    m_app->start();
}

QStringList AppFixture::listEntries() {
    QStringList entries;
    QListWidget* list = form()->cityList()->listWidget();
    for (int i = 0; i < list->count(); ++i) entries.append(list->item(i)->text());
    return entries;
}

QStringList AppFixture::coordinates() {
    QStringList texts;
    for (const char* name : {"LatDir", "LatDeg", "LatSec", "LongDir", "LongDeg", "LongSec"}) {
        texts.append(box(name)->text());
    }
    return texts;
}

void AppFixture::pickDay(const QDate& date) {
    // QCalendarWidget reports a changed selection through selectionChanged as a click would;
    // picking the day already selected changes nothing.
    mainWindow()->selCal()->setSelectedDate(date);
}

void AppFixture::click(QWidget* parent, const char* name) {
    auto* button = parent->findChild<QPushButton*>(name);
    // A missing button is a fatal failure that returns before the click.
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

void AppFixture::showDialog() {
    click(mainWindow(), "cmdLocation");
    ASSERT_NE(app().locationForm(), nullptr);
    ASSERT_TRUE(form()->isVisible());
}

void AppFixture::pickCity(int row) {
    QListWidget* list = form()->cityList()->listWidget();
    // The check keeps item(row) from being null past the end of the list.
    ASSERT_LT(row, list->count());
    // The click lands at the centre of the row's rectangle in viewport coordinates, so the view's
    // own selection handling runs; the check after it confirms the click hit that row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    ASSERT_EQ(list->currentRow(), row);
}

}  // namespace crepusk::testing
