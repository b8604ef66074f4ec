// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's reminders (a notification before sunset and the like, every
// day): one JSON file in the user's config folder, read whole and written
// whole through a temporary file and a rename. Each reminder keeps its place
// as it was when the reminder was made, so a later change of the default
// place does not move it. A reminder with a wrong key is left out and named;
// the others are kept.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "civil/dst_rule.h"
#include "tables/day_columns.h"
#include "tables/day_table.h"

namespace crepusk {

struct StoredReminder {
    int id = 0;             // its number, for --remove and the like; never reused while listed
    QString event;          // an event column's name, "sunset"
    int offsetMinutes = 0;  // added to the event (negative: before)
    QString message;        // the user's own words, or empty
    bool enabled = true;
    // The place, as crepusk-table's place: engine texts and a zone entry.
    QString placeName, latitude, longitude, zoneEntry;
    DstMode dst = DstMode::Auto;
    QString zoneId;        // the rule "auto" follows; empty: the United States rule
    bool precise = false;  // the precise method, not the almanac
};

struct ReminderFileRead {
    bool exists = false;
    // Why the file could not be read at all (unreadable, not JSON, not the
    // reminders' shape), with the line where that shows; empty when it was read.
    QString unreadable;
    std::vector<StoredReminder> reminders;  // the good ones, in the file's order
    QStringList problems;  // one line per reminder left out: which one, which key, why
};

// ~/.config/crepusk/reminders.json (the user's config folder).
QString reminderFilePath();

ReminderFileRead readReminderFile(const QString& path);
ReminderFileRead readReminderBytes(const QByteArray& bytes);

// The file's text for these reminders.
QByteArray reminderFileBytes(const std::vector<StoredReminder>& reminders);

// Writes the file whole (replaceFileWhole); 0, or the error number.
int writeReminderFile(const QString& path, const std::vector<StoredReminder>& reminders);

// Reads the file, lets change alter its reminders and writes them back whole,
// all under a lock on the file's folder (platform/folder_lock.h), so that two
// changes at once both land. A file that cannot be read whole (unreadable, or
// a reminder left out) is not written over: why says so, and nothing is lost.
// change returns false to write nothing (why then holds its reason). Returns
// true when the file was written. The new reminder's number, for a change
// that adds, is nextReminderId of the reminders it is given.
bool changeReminderFile(
    const QString& path,
    const std::function<bool(std::vector<StoredReminder>&, QString& why)>& change, QString& why);

// One more than the largest number in use (1 for none).
int nextReminderId(const std::vector<StoredReminder>& reminders);

// "-0:30", "+1:15", "0:00".
QString offsetText(int offsetMinutes);

// A reminder's place ready for the day table: the place, with the rule it
// points to kept alive beside it.
struct ReminderPlace {
    TablePlace place;
    std::shared_ptr<const DaylightSavingRule> rule;
    const DayColumn* event = nullptr;
};
// nullptr rule when zoneId is empty or unknown to this computer (then the
// United States rule, as the window does).
std::unique_ptr<ReminderPlace> reminderPlaceOf(const StoredReminder& reminder);

}  // namespace crepusk
