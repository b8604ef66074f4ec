// SPDX-License-Identifier: GPL-3.0-or-later
// crepusk-reminders: a desktop notification every day at an event of the
// sun (30 minutes before sunset, at civil dusk), kept in the user's config
// folder and shown by a small program that runs in the background.

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <cstdio>

#include "platform/date_convert.h"
#include "platform/reminder_file.h"
#include "platform/translations.h"
#include "reminders/reminder_commands.h"
#include "reminders/reminder_options.h"
#include "reminders/reminder_runner.h"
#include "reminders/reminder_text.h"
#include "reminders/run_lock.h"
#include "reminders/say.h"

namespace {

using namespace crepusk;

constexpr int kUsage = 2;

int run(const ReminderOptions& options, const QString& filePath) {
    const RunLock lock;
    if (!lock.held()) {
        if (!lock.error().isEmpty()) {
            say(ReminderText::tr("cannot take the lock %1: %2").arg(lock.path(), lock.error()));
            return 1;
        }
        std::puts(ReminderText::tr("crepusk-reminders is running already in this session")
                      .toUtf8()
                      .constData());
        return 0;
    }
    const std::int64_t shift =
        options.nowUtcSeconds ? *options.nowUtcSeconds - QDateTime::currentSecsSinceEpoch() : 0;
    ReminderRunner runner(filePath, shift);
    if (!runner.start()) {
        std::puts(ReminderText::tr("no reminders: nothing to run for").toUtf8().constData());
        return 0;
    }
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The window's name, so the same folders hold the city files and the reminders.
    QCoreApplication::setApplicationName("crepusk");
    // The user's language, once the application exists and before any text
    // for a person is made.
    installTranslations();
    const ParsedReminderOptions parsed =
        parseReminderOptions(app.arguments().mid(1), toCivil(QDate::currentDate()));
    if (!parsed.options) {
        say(ReminderText::tr("%1 (see crepusk-reminders --help)").arg(parsed.error));
        return kUsage;
    }
    const ReminderOptions& options = *parsed.options;
    const QString filePath = reminderFilePath();
    switch (options.action) {
        case ReminderAction::Help:
            std::fputs(reminderHelpText().toUtf8().constData(), stdout);
            return 0;
        case ReminderAction::Version:
            std::printf("crepusk-reminders %s\n", CREPUSK_VERSION);
            return 0;
        case ReminderAction::Add:
            return addReminder(options, filePath);
        case ReminderAction::List:
            return listReminders(options, filePath);
        case ReminderAction::Remove:
        case ReminderAction::Clear:
        case ReminderAction::Enable:
        case ReminderAction::Disable:
            return changeReminders(options, filePath);
        case ReminderAction::Run:
            return run(options, filePath);
    }
    return 0;
}
