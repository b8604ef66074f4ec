#pragma once

// A started Crepusk over a temporary folder of city files, with messages
// recorded instead of shown.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/crepusk.h"
#include "app/main_window.h"
#include "ui/location_form.h"
#include "ui/simple_combo.h"

namespace crepusk::testing {

// One data line: name TAB region TAB fixed columns TAB XXX TAB D, no line end.
std::string cityLine(const std::string& name, const std::string& region,
                     const std::string& columns);

// The twelve header lines and one data line, as Save for Default writes them.
std::string defaultFile(const std::string& line);

class AppFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // Writes bytes to a file of the temporary folder.
    void writeFile(const QString& name, const std::string& bytes);
    std::string readFile(const QString& name) const;
    QString folder() const { return m_dir.path(); }

    // Builds the application over the folder and runs start-up.
    void start();

    Crepusk& app() { return *m_app; }
    AppState& state() { return m_app->state(); }
    MainWindow* mainWindow() { return m_app->mainWindow(); }
    LocationForm* form() { return m_app->locationForm(); }
    QLineEdit* box(const char* name) { return form()->findChild<QLineEdit*>(name); }
    QString label() { return form()->sunriseSunset()->text(); }
    QString sunset() { return mainWindow()->txtCrepusk()->text(); }
    QStringList listEntries();

    // Picks a day in the main window's calendar, as a user does.
    void pickDay(const QDate& date);

    QStringList messages;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Crepusk> m_app;
};

}  // namespace crepusk::testing
