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

// What is wrong with a reminder file, or with one reminder of it.
struct ReminderFault {
    enum class Reason {
        // The file as a whole (reminder is 0).
        CannotOpen,  // value: the system's reason
        TooLarge,    // value: the largest size in MB
        NotJson,     // line: where; value: the JSON parser's reason
        NoList,      // no "reminders" list
        // One reminder (reminder is its place in the list, from 1; key the
        // key, "place.latitude" for one of its place).
        NotAnObject,  // key empty: the reminder itself
        Missing,
        NotText,
        IdOutOfRange,
        DuplicateId,  // value: the number
        NoSuchEvent,  // value: the text given
        BadOffset,    // value: the text given
        NotTrueOrFalse,
        NotDegreesMinutes,
        NotAListedZone,
        BadDst,     // value: the text given
        BadMethod,  // value: the text given
    };
    Reason reason = Reason::NoList;
    int reminder = 0;
    QString key;
    QString value;
    int line = 0;
};

// The fault in the programs' language, as crepusk-reminders prints it and the
// Reminders window shows it: "line 3: unterminated object", "reminder 2 of
// the list: "offset" "-30" is not [+-]H:MM up to 24:00".
QString reminderFaultText(const ReminderFault& fault);

struct ReminderFileRead {
    bool exists = false;
    // Why the file could not be read at all (unreadable, not JSON, not the
    // reminders' shape), with the line where that shows; empty when it was
    // read. unreadable is its text (reminderFaultText).
    std::optional<ReminderFault> unreadableFault;
    QString unreadable;
    std::vector<StoredReminder> reminders;  // the good ones, in the file's order
    // One per reminder left out: which one, which key, why; problems are
    // their texts.
    std::vector<ReminderFault> faults;
    QStringList problems;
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
