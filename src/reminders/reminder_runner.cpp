// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/reminder_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "reminders/reminder_text.h"
#include "reminders/reminder_texts.h"
#include "reminders/say.h"
#include "tables/moment.h"

namespace crepusk {

namespace {

constexpr std::int64_t kNanoseconds = 1'000'000'000;
constexpr std::int64_t kSnoozeSeconds = 10 * 60;

}  // namespace

ReminderRunner::ReminderRunner(QString filePath, std::int64_t clockShiftSeconds, QObject* parent)
    : QObject(parent), m_path(std::move(filePath)), m_shift(clockShiftSeconds) {
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &ReminderRunner::onFolderChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ReminderRunner::onFolderChanged);
    connect(&m_notifier, &DesktopNotifier::snoozeChosen, this, &ReminderRunner::onSnoozeChosen);
}

ReminderRunner::~ReminderRunner() = default;

std::int64_t ReminderRunner::now() const {
    return m_clock.nowNanoseconds() / kNanoseconds + m_shift;
}

bool ReminderRunner::start() {
    const QString folder = QFileInfo(m_path).absolutePath();
    QDir().mkpath(folder);
    m_lastLooked = now();
    reload();
    if (m_stored.empty()) return false;
    // The folder: the file is replaced by a rename, which a watch on the file
    // itself would lose. The file too, for a program that writes it in place.
    m_watcher.addPath(folder);
    if (QFile::exists(m_path)) m_watcher.addPath(m_path);
    arm();
    return true;
}

void ReminderRunner::reload() {
    QFile file(m_path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    if (bytes == m_bytes && !m_timings.empty()) return;
    m_bytes = bytes;
    const ReminderFileRead read = readReminderFile(m_path);
    if (!read.unreadable.isEmpty()) {
        // Keep the reminders as they were until the file can be read again.
        say(ReminderText::tr("cannot read %1: %2; the reminders stay as they were")
                .arg(m_path, read.unreadable));
        return;
    }
    for (const QString& problem : read.problems) say(QString("%1: %2").arg(m_path, problem));
    m_stored = read.reminders;
    m_places.clear();
    m_timings.clear();
    for (const StoredReminder& reminder : m_stored) {
        m_places.push_back(reminderPlaceOf(reminder));
        const ReminderPlace& place = *m_places.back();
        m_timings.push_back({&place.place, place.event, reminder.offsetMinutes, reminder.enabled});
    }
}

void ReminderRunner::show(const Shown& shown) {
    QString why;
    const std::optional<uint> id = m_notifier.show(shown.summary, shown.body, why);
    if (id) {
        m_onScreen[*id] = shown;
        return;
    }
    QString body = shown.body;
    body.replace(u'\n', u' ');
    say(ReminderText::tr("%1: %2 (not shown: %3)").arg(shown.summary, body, why));
}

void ReminderRunner::handleDue() {
    const std::int64_t looked = now();
    for (const PassedReminder& passed : passedReminders(m_timings, m_lastLooked, looked)) {
        const StoredReminder& reminder = m_stored[passed.index];
        const Shown shown{reminderSummary(reminder.event, reminder.offsetMinutes),
                          reminderBody(reminder, passed.moment)};
        if (passed.show) {
            show(shown);
        } else {
            say(ReminderText::tr(
                    "skipped reminder %1 (%2 %3 at %4): its moment %5 passed %6 minutes ago, "
                    "while the computer slept or the clock was set")
                    .arg(QString::number(reminder.id), reminder.event,
                         offsetText(reminder.offsetMinutes), reminder.placeName,
                         localMomentText(passed.moment), QString::number(passed.lateSeconds / 60)));
        }
    }
    std::vector<Snoozed> waiting;
    for (const Snoozed& snoozed : m_snoozed) {
        if (snoozed.at > looked) {
            waiting.push_back(snoozed);
        } else if (looked - snoozed.at < kLateShowSeconds) {
            show(snoozed.shown);
        }
    }
    m_snoozed = waiting;
    m_lastLooked = std::max(m_lastLooked, looked);
}

void ReminderRunner::arm() {
    if (m_alarmNotifier) {
        // arm() runs inside the notifier's own signal: it goes when that is done.
        m_alarmNotifier->setEnabled(false);
        m_alarmNotifier.release()->deleteLater();
    }
    m_alarm.reset();
    std::optional<std::int64_t> next = earliestReminderMoment(m_timings, m_lastLooked);
    for (const Snoozed& snoozed : m_snoozed) {
        if (!next || snoozed.at < *next) next = snoozed.at;
    }
    if (!next) return;  // nothing ahead: only a change to the file wakes us
    m_alarm = std::make_unique<WallClockAlarm>((*next - m_shift) * kNanoseconds);
    if (!m_alarm->armed()) {
        say(ReminderText::tr("cannot set an alarm on the system clock"));
        QCoreApplication::exit(1);
        return;
    }
    m_alarmNotifier = std::make_unique<QSocketNotifier>(m_alarm->fd(), QSocketNotifier::Read);
    connect(m_alarmNotifier.get(), &QSocketNotifier::activated, this, &ReminderRunner::onAlarm);
}

void ReminderRunner::onAlarm() {
    // Reached, or the clock was set: either way, look at what is due now and
    // sleep until the next moment after it.
    if (m_alarm) m_alarm->collect();
    handleDue();
    arm();
}

void ReminderRunner::onFolderChanged() {
    // What was due under the old reminders first, then the new ones from now.
    handleDue();
    reload();
    if (QFile::exists(m_path) && !m_watcher.files().contains(m_path)) m_watcher.addPath(m_path);
    arm();
}

void ReminderRunner::onSnoozeChosen(uint id) {
    const auto found = m_onScreen.find(id);
    if (found == m_onScreen.end()) return;
    m_snoozed.push_back({now() + kSnoozeSeconds, found->second});
    m_onScreen.erase(found);
    arm();
}

}  // namespace crepusk
