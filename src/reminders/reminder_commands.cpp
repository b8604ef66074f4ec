// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/reminder_commands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>

#include "cli/table_place.h"
#include "platform/city_folder.h"
#include "platform/file_io.h"
#include "platform/folder_lock.h"
#include "reminders/reminder_text.h"
#include "reminders/reminder_texts.h"
#include "reminders/say.h"
#include "tables/moment.h"
#include "tables/reminder_schedule.h"

namespace crepusk {

namespace {

constexpr int kFailure = 1;

// Flushes at once, so each answer reaches standard output even when that is a pipe or a file.
void print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Writes the list whole and says why on failure; only --clear uses it, and the caller holds the
// folder lock.
int write(const QString& path, const std::vector<StoredReminder>& reminders) {
    if (const int error = writeReminderFile(path, reminders)) {
        say(ReminderText::tr("cannot write %1: %2").arg(path, systemReason(error)));
        return kFailure;
    }
    return 0;
}

// Rebuilds the stored place and asks for the reminder's next moment after now. The place must
// outlive the call, because the argument holds a pointer into it.
std::optional<NextEvent> nextMoment(const StoredReminder& reminder, std::int64_t now) {
    const std::unique_ptr<ReminderPlace> place = reminderPlaceOf(reminder);
    return nextReminderMoment(
        {&place->place, place->event, reminder.offsetMinutes, reminder.enabled}, now);
}

}  // namespace

// The place is resolved with the table program's rules, against the city folder next to the
// executable. Warnings are printed but do not stop the add.
int addReminder(const ReminderOptions& options, const QString& filePath) {
    const ResolvedPlace resolved =
        resolvePlace(options.table, cityFolder(QCoreApplication::applicationDirPath()));
    if (!resolved.place) {
        say(resolved.error);
        return kFailure;
    }
    for (const QString& warning : resolved.warnings)
        say(ReminderText::tr("warning: %1").arg(warning));
    const TablePlace& place = *resolved.place;
    StoredReminder reminder;
    reminder.event = options.table.event;
    reminder.offsetMinutes = options.table.offsetMinutes;
    reminder.message = options.message;
    reminder.placeName = QString::fromStdString(place.name);
    reminder.latitude = QString::fromStdString(place.latitude);
    reminder.longitude = QString::fromStdString(place.longitude);
    reminder.zoneEntry = QString::fromStdString(place.zoneEntry);
    reminder.dst = place.dst;
    // The zone id is kept only when the place resolved to a zone's rule; otherwise only the zone
    // entry and the dst setting are stored.
    if (resolved.rule) reminder.zoneId = QString::fromStdString(resolved.rule->name());
    reminder.precise = options.table.method == TableMethod::Precise;

    QString why;
    const bool written = changeReminderFile(
        filePath,
        [&](std::vector<StoredReminder>& reminders, QString&) {
            // The id is chosen inside the change, from the list as it stands when the change runs,
            // not from an earlier read.
            reminder.id = nextReminderId(reminders);
            reminders.push_back(reminder);
            return true;
        },
        why);
    if (!written) {
        say(why);
        return kFailure;
    }

    // Computed after the write and used only for the answer; "not within a year" when no moment is
    // found.
    const std::optional<NextEvent> next = nextMoment(reminder, QDateTime::currentSecsSinceEpoch());
    print(ReminderText::tr("reminder %1: %2 %3 at %4, next %5\n")
              .arg(reminder.id)
              .arg(reminder.event, offsetText(reminder.offsetMinutes), reminder.placeName,
                   next ? localMomentText(*next) : ReminderText::tr("not within a year")));
    return 0;
}

int listReminders(const ReminderOptions& options, const QString& filePath) {
    const ReminderFileRead read = readReminderFile(filePath);
    // A file that cannot be read at all stops the listing. Problems with single entries are
    // reported, and the readable reminders are still listed.
    if (!read.unreadable.isEmpty()) {
        say(ReminderText::tr("cannot read %1: %2").arg(filePath, read.unreadable));
        return kFailure;
    }
    for (const QString& problem : read.problems) say(QString("%1: %2").arg(filePath, problem));
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    if (options.json) {
        QJsonArray list;
        for (const StoredReminder& reminder : read.reminders) {
            const std::optional<NextEvent> next = nextMoment(reminder, now);
            // In JSON, next and utc are null when no moment is found; the number is the reminder's
            // id, as --remove takes it.
            QJsonObject object{
                {"number", reminder.id},
                {"event", reminder.event},
                {"offset", offsetText(reminder.offsetMinutes)},
                {"place", reminder.placeName},
                {"enabled", reminder.enabled},
                {"message", reminder.message},
                {"next", next ? QJsonValue(localMomentText(*next)) : QJsonValue()},
                {"utc", next ? QJsonValue(QString::fromStdString(isoUtcText(next->utcSeconds)))
                             : QJsonValue()}};
            list.append(object);
        }
        print(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)));
        return 0;
    }
    for (const StoredReminder& reminder : read.reminders) {
        const std::optional<NextEvent> next = nextMoment(reminder, now);
        // A disabled reminder shows "off" even when a next moment exists.
        const QString when = !reminder.enabled ? ReminderText::tr("off")
                             : next            ? localMomentText(*next)
                                               : ReminderText::tr("none within a year");
        // Padded columns: the id is right-aligned to 3, the event left-aligned to 20, the offset
        // right-aligned to 6 and the place left-aligned to 24. Longer text is not cut, so it
        // pushes the following columns along.
        print(QString("%1  %2  %3  %4  %5\n")
                  .arg(QString::number(reminder.id).rightJustified(3),
                       reminder.event.leftJustified(20),
                       offsetText(reminder.offsetMinutes).rightJustified(6),
                       reminder.placeName.leftJustified(24), when));
    }
    if (read.reminders.empty()) print(ReminderText::tr("no reminders\n"));
    return 0;
}

int changeReminders(const ReminderOptions& options, const QString& filePath) {
    // --clear writes an empty list without reading the old file, so even an unreadable file is
    // emptied. A file that does not exist is left absent.
    if (options.action == ReminderAction::Clear) {
        if (!QFileInfo::exists(filePath)) return 0;
        const FolderLock lock(filePath);
        return write(filePath, {});
    }
    QString why;
    const bool written = changeReminderFile(
        filePath,
        [&](std::vector<StoredReminder>& reminders, QString& refusal) {
            // Matched by id, the number --list shows, not by position in the list.
            const auto found =
                std::find_if(reminders.begin(), reminders.end(),
                             [&](const StoredReminder& r) { return r.id == options.number; });
            if (found == reminders.end()) {
                // Returning false refuses the change, with this text as its reason.
                refusal =
                    ReminderText::tr("there is no reminder %1 (see --list)").arg(options.number);
                return false;
            }
            if (options.action == ReminderAction::Remove) {
                reminders.erase(found);
            } else {
                // Enabling an enabled reminder, or disabling a disabled one, writes the list back
                // unchanged.
                found->enabled = options.action == ReminderAction::Enable;
            }
            return true;
        },
        why);
    if (!written) say(why);
    return written ? 0 : kFailure;
}

}  // namespace crepusk
