// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --run: sleeps until the next moment of all the reminders on an alarm of the
// wall clock (platform/wall_clock.h: an absolute deadline, woken when the
// clock is set), shows what is due, and sleeps again. A change to the
// reminders file (seen through inotify) replans at once. Between moments
// nothing wakes the process.

#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/reminder_file.h"
#include "platform/wall_clock.h"
#include "reminders/desktop_notifier.h"
#include "tables/reminder_schedule.h"

namespace crepusk {

class ReminderRunner final : public QObject {
    Q_OBJECT
public:
    // clockShiftSeconds is added to the system clock's reading: the program
    // runs as if its clock were that far ahead (--now).
    ReminderRunner(QString filePath, std::int64_t clockShiftSeconds, QObject* parent = nullptr);
    ~ReminderRunner() override;

    // Reads the file and arms the alarm; false when there are no reminders
    // (nothing to run for) or the file cannot be read.
    bool start();

private slots:
    void onAlarm();
    void onFolderChanged();
    void onSnoozeChosen(uint id);

private:
    struct Shown {
        QString summary, body;
    };
    struct Snoozed {
        std::int64_t at;
        Shown shown;
    };

    std::int64_t now() const;
    void reload();
    void handleDue();
    void arm();
    void show(const Shown& shown);

    QString m_path;
    std::int64_t m_shift;
    QByteArray m_bytes;  // the file as last read
    std::vector<StoredReminder> m_stored;
    std::vector<std::unique_ptr<ReminderPlace>> m_places;
    std::vector<ReminderTiming> m_timings;
    std::int64_t m_lastLooked = 0;
    std::vector<Snoozed> m_snoozed;
    std::map<uint, Shown> m_onScreen;  // by notification id, for the snooze action
    std::unique_ptr<WallClockAlarm> m_alarm;
    std::unique_ptr<QSocketNotifier> m_alarmNotifier;
    QFileSystemWatcher m_watcher;
    DesktopNotifier m_notifier;
    SystemWallClock m_clock;
};

}  // namespace crepusk
