// SPDX-License-Identifier: GPL-3.0-or-later
// The Reminders dialog: "Reminders..." opens it; Add (with the current
// place), the on/off box and Remove go through its signals into the same
// reminders file crepusk-reminders reads, which reads back as written, and
// each change starts the background program; a file that cannot be read
// whole is left as it is.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "app/calendar_menu.h"
#include "app/reminders_dialog.h"
#include "platform/reminder_file.h"
#include "support/app_fixture.h"

namespace crepusk::testing {
namespace {

class RemindersDialogTest : public AppFixture {
protected:
    void SetUp() override {
        // Set before start() so the reminders file path resolves under the test's own folder,
        // which the first test checks against reminderFilePath().
        qputenv("XDG_CONFIG_HOME", (folder() + "/config").toUtf8());
        writeFile("city.txt",
                  defaultFile(cityLine("Amsterdam", " Netherlands", "N52 22 E004 54 WUT Y ") +
                              "\tEurope/Amsterdam"));
        start();
    }
    void TearDown() override {
        // Cleared before the base TearDown so the next test starts without this folder as its
        // config home.
        qunsetenv("XDG_CONFIG_HOME");
        AppFixture::TearDown();
    }

    // Opens the dialog as a user would, through the menu action. A missing action or dialog
    // records a failure and returns null. The runner starter is swapped for a counter, so no
    // background program is really launched.
    RemindersDialog* open() {
        auto* action = mainWindow()->findChild<QAction*>("actReminders");
        EXPECT_NE(action, nullptr);
        if (!action) return nullptr;
        action->trigger();
        RemindersDialog* dialog = mainWindow()->calendarMenu()->remindersDialog();
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialog->setRunnerStarter([this] { ++starts; });
        return dialog;
    }

    // Reads the file with the same reader crepusk-reminders uses. A file that is unreadable or has
    // problems fails the test.
    std::vector<StoredReminder> stored() {
        const ReminderFileRead read = readReminderFile(folder() + "/config/crepusk/reminders.json");
        EXPECT_TRUE(read.unreadable.isEmpty()) << str(read.unreadable);
        EXPECT_TRUE(read.problems.isEmpty()) << str(read.problems.join("; "));
        return read.reminders;
    }

    // One for each call of the runner starter; each change that reaches the file should add
    // exactly one.
    int starts = 0;
};

TEST_F(RemindersDialogTest, AddToggleAndRemoveReachTheFileAndStartTheProgram) {
    RemindersDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(reminderFilePath(), folder() + "/config/crepusk/reminders.json");
    EXPECT_TRUE(dialog->listedIds().empty());

    // Emitting the signal skips the Add button, so the event and offset come straight from the
    // arguments. The first reminder in an empty file gets id 1.
    emit dialog->addRequested("sunset", -30);
    std::vector<StoredReminder> reminders = stored();
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].id, 1);
    EXPECT_EQ(str(reminders[0].event), "sunset");
    EXPECT_EQ(reminders[0].offsetMinutes, -30);
    EXPECT_TRUE(reminders[0].enabled);
    // The current place, as crepusk-table would take it.
    EXPECT_EQ(str(reminders[0].placeName), "Amsterdam, Netherlands");
    EXPECT_EQ(str(reminders[0].latitude), "52.22");
    // The city line's E004 54 comes back as a negative longitude, so east is stored with a minus
    // sign.
    EXPECT_EQ(str(reminders[0].longitude), "-004.54");  // the boxes as the window reads them
    EXPECT_EQ(str(reminders[0].zoneId), "Europe/Amsterdam");
    EXPECT_EQ(reminders[0].dst, DstMode::Auto);
    EXPECT_EQ(starts, 1);

    // The Add button: the event and offset chosen in the dialog.
    auto* event = dialog->findChild<QComboBox*>("cboReminderEvent");
    auto* offset = dialog->findChild<QSpinBox*>("spnReminderOffset");
    ASSERT_TRUE(event && offset);
    // The combo box is chosen by its stored data, the event key, not by its shown text.
    event->setCurrentIndex(event->findData(QString("civil_dusk")));
    offset->setValue(15);
    click(dialog, "btnAddReminder");
    reminders = stored();
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(str(reminders[1].event), "civil_dusk");
    EXPECT_EQ(reminders[1].offsetMinutes, 15);
    EXPECT_EQ(dialog->listedIds(), (std::vector<int>{1, 2}));
    auto* table = dialog->findChild<QTableWidget*>("tblReminders");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(str(table->item(1, 1)->text()), "Civil dusk");
    EXPECT_EQ(str(table->item(1, 2)->text()), "+0:15");
    EXPECT_EQ(str(table->item(1, 3)->text()), "Amsterdam, Netherlands");
    // The next-time column: a date and clock time with Amsterdam's offset, +01:00 in winter or
    // +02:00 in summer.
    EXPECT_TRUE(table->item(1, 4)->text().contains(
        QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d\+0[12]:00$)")))
        << str(table->item(1, 4)->text());

    // The on/off box of the first.
    table->item(0, 0)->setCheckState(Qt::Unchecked);
    reminders = stored();
    EXPECT_FALSE(reminders[0].enabled);
    EXPECT_TRUE(reminders[1].enabled);
    EXPECT_EQ(str(dialog->findChild<QTableWidget*>("tblReminders")->item(0, 4)->text()), "off");

    emit dialog->removeRequested(1);
    reminders = stored();
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].id, 2);
    EXPECT_EQ(dialog->listedIds(), (std::vector<int>{2}));
    // Four changes (add, add, toggle, remove) gave four starts.
    EXPECT_EQ(starts, 4);
}

TEST_F(RemindersDialogTest, AFileItCannotReadIsLeftAsItIs) {
    const QString path = folder() + "/config/crepusk/reminders.json";
    ASSERT_TRUE(QDir().mkpath(folder() + "/config/crepusk"));
    // The double comma makes the JSON unparseable. The file is written before open() so the dialog
    // meets it on its first read.
    writeFile("config/crepusk/reminders.json", "{\"reminders\": [{\"id\": 1,,}]}\n");
    RemindersDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    auto* status = dialog->findChild<QLabel*>("lblReminderStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().contains("cannot be read whole")) << str(status->text());
    emit dialog->addRequested("sunrise", 0);
    // The add is refused rather than overwriting, so the bad file stays byte for byte and starts
    // stays at zero.
    EXPECT_EQ(readFile("config/crepusk/reminders.json"), "{\"reminders\": [{\"id\": 1,,}]}\n");
    EXPECT_TRUE(status->text().contains("no reminder is lost")) << str(status->text());
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
}  // namespace crepusk::testing
