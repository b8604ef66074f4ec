// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A started Crepusk over a temporary folder of city files, with messages
// recorded instead of shown and today pinned to a fixed day, so that no test
// depends on the date it runs.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <string>

#include "app/crepusk.h"
#include "app/main_window.h"
#include "support/texts.h"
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

    // Builds the application over the folder and runs start-up, with today.
    void start();

    Crepusk& app() { return *m_app; }
    AppState& state() { return m_app->state(); }
    MainWindow* mainWindow() { return m_app->mainWindow(); }
    LocationForm* form() { return m_app->ensureLocationForm(); }
    QLineEdit* box(const char* name) { return form()->findChild<QLineEdit*>(name); }
    QString label() { return form()->sunriseSunset()->text(); }
    QString sunset() { return mainWindow()->txtCrepusk()->text(); }
    QStringList listEntries();
    // The six coordinate boxes, LatDir first.
    QStringList coordinates();

    // Picks a day in the main window's calendar, as a user does.
    void pickDay(const QDate& date);
    // Clicks the push button called name, a child of parent.
    void click(QWidget* parent, const char* name);
    // Clicks Change Location; the dialog is then shown.
    void showDialog();
    // Clicks an entry of the dialog's city list; it is then the current row.
    void pickCity(int row);

    QStringList messages;
    // What Help > Manual handed to the desktop's viewer.
    QList<QUrl> manuals;
    // The date start-up takes as today: a winter day, outside daylight saving.
    QDate today{2025, 1, 15};
    // When set, reads the city files in place of the real reader.
    Crepusk::CityFileReader cityFileReader;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Crepusk> m_app;
};

}  // namespace crepusk::testing
