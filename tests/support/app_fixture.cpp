#include "support/app_fixture.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "cities/city_file.h"

namespace crepusk::testing {

std::string cityLine(const std::string& name, const std::string& region,
                     const std::string& columns) {
    return name + "\t" + region + "\t" + columns + "\tXXX\tD";
}

std::string defaultFile(const std::string& line) {
    return defaultFileBytes(line);
}

void AppFixture::TearDown() {
    m_app.reset();
    // Let discarded windows go before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppFixture::writeFile(const QString& name, const std::string& bytes) {
    QFile file(QDir(m_dir.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

std::string AppFixture::readFile(const QString& name) const {
    QFile file(QDir(m_dir.path()).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
}

void AppFixture::start() {
    m_app = std::make_unique<Crepusk>(m_dir.path());
    m_app->setNotifier([this](QWidget*, const QString& text) { messages.append(text); });
    m_app->setAboutOpener([](QWidget*) -> QWidget* { return nullptr; });
    m_app->start();
}

QStringList AppFixture::listEntries() {
    QStringList entries;
    QListWidget* list = form()->cityList()->listWidget();
    for (int i = 0; i < list->count(); ++i) entries.append(list->item(i)->text());
    return entries;
}

void AppFixture::pickDay(const QDate& date) {
    mainWindow()->selCal()->setSelectedDate(date);
}

}  // namespace crepusk::testing
