// SPDX-License-Identifier: GPL-3.0-or-later
// The words for what is wrong with a reminder file (reminder_file.h): one
// whole sentence for each reason, so that a translation can order its parts.

#include <QCoreApplication>

#include "platform/reminder_file.h"

namespace crepusk {

namespace {

QString fileText(const char* text) {
    return QCoreApplication::translate("crepusk::ReminderFile", text);
}

// The sentence for one reminder: %1 its place in the list, %2 the key, %3
// the value given.
const char* reminderSentence(const ReminderFault& fault) {
    using Reason = ReminderFault::Reason;
    switch (fault.reason) {
        case Reason::NotAnObject:
            //: A reminder of the file that is not a JSON object; %1 its place in the list.
            return fault.key.isEmpty()
                       ? QT_TRANSLATE_NOOP("crepusk::ReminderFile",
                                           "reminder %1 of the list: it is not an object")
                       //: %1 a reminder's place in the list, %2 a key of it ("place").
                       : QT_TRANSLATE_NOOP("crepusk::ReminderFile",
                                           "reminder %1 of the list: \"%2\" is not an object");
        case Reason::Missing:
            return QT_TRANSLATE_NOOP("crepusk::ReminderFile",
                                     "reminder %1 of the list: \"%2\" is missing");
        case Reason::NotText:
            return QT_TRANSLATE_NOOP("crepusk::ReminderFile",
                                     "reminder %1 of the list: \"%2\" is not a text");
        case Reason::IdOutOfRange:
            return QT_TRANSLATE_NOOP(
                "crepusk::ReminderFile",
                "reminder %1 of the list: \"%2\" is not a whole number from 1 to 1000000");
        case Reason::DuplicateId:
            //: %1 a reminder's place in the list, %2 the key ("id"), %3 its number.
            return QT_TRANSLATE_NOOP(
                "crepusk::ReminderFile",
                "reminder %1 of the list: \"%2\" %3 is the number of an earlier reminder too");
        case Reason::NoSuchEvent:
            //: %1 a reminder's place in the list, %2 the key ("event"), %3 the text given.
            return QT_TRANSLATE_NOOP("crepusk::ReminderFile",
                                     "reminder %1 of the list: \"%2\" \"%3\" is no event");
        case Reason::BadOffset:
            return QT_TRANSLATE_NOOP(
                "crepusk::ReminderFile",
                "reminder %1 of the list: \"%2\" \"%3\" is not [+-]H:MM up to 24:00");
        case Reason::NotTrueOrFalse:
            return QT_TRANSLATE_NOOP("crepusk::ReminderFile",
                                     "reminder %1 of the list: \"%2\" is not true or false");
        case Reason::NotDegreesMinutes:
            return QT_TRANSLATE_NOOP("crepusk::ReminderFile",
                                     "reminder %1 of the list: \"%2\" is not [-]D.MM");
        case Reason::NotAListedZone:
            return QT_TRANSLATE_NOOP("crepusk::ReminderFile",
                                     "reminder %1 of the list: \"%2\" is not a zone of the list");
        case Reason::BadDst:
            return QT_TRANSLATE_NOOP(
                "crepusk::ReminderFile",
                "reminder %1 of the list: \"%2\" \"%3\" is not auto, on or off");
        case Reason::BadMethod:
            return QT_TRANSLATE_NOOP(
                "crepusk::ReminderFile",
                "reminder %1 of the list: \"%2\" \"%3\" is not almanac or precise");
        case Reason::CannotOpen:
        case Reason::TooLarge:
        case Reason::NotJson:
        case Reason::NoList:
            break;
    }
    return nullptr;
}

}  // namespace

QString reminderFaultText(const ReminderFault& fault) {
    using Reason = ReminderFault::Reason;
    switch (fault.reason) {
        case Reason::CannotOpen:
            return fault.value;
        case Reason::TooLarge:
            //: Why the reminder file was not read; %1 a size in megabytes.
            return fileText(QT_TRANSLATE_NOOP("crepusk::ReminderFile", "it is larger than %1 MB"))
                .arg(fault.value);
        case Reason::NotJson:
            //: Why the reminder file was not read; %1 a line of it, %2 the JSON parser's reason.
            return fileText(QT_TRANSLATE_NOOP("crepusk::ReminderFile", "line %1: %2"))
                .arg(fault.line)
                .arg(fault.value);
        case Reason::NoList:
            return fileText(
                QT_TRANSLATE_NOOP("crepusk::ReminderFile", "it holds no \"reminders\" list"));
        default:
            break;
    }
    const QString text = fileText(reminderSentence(fault)).arg(fault.reminder);
    if (text.contains(u"%3")) return text.arg(fault.key, fault.value);
    return text.contains(u"%2") ? text.arg(fault.key) : text;
}

}  // namespace crepusk
