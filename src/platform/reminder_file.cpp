// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/reminder_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "civil/zone_table.h"
#include "platform/file_io.h"
#include "platform/folder_lock.h"
#include "platform/zone_dst_rule.h"
#include "solar/precise_sky.h"
#include "tables/next_event.h"

namespace crepusk {

namespace {

// A reminder file is a few kilobytes; anything far larger is not one.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

using Reason = ReminderFault::Reason;

// Thrown by the checks of one reminder. reminderOf rethrows those from the place with "place."
// before the key, and readReminderBytes turns each into a ReminderFault that also carries the
// reminder's position. value is filled only for reasons that report the text given.
struct Wrong {
    QString key;
    Reason reason;
    QString value = {};
};

// An absent optional key reads as empty, and an absent required key throws Missing. A key that is
// present but not a string throws NotText even when it is optional, so "message": null is a fault
// rather than an empty message.
QString textOf(const QJsonObject& object, const QString& key, bool required = true) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() && !required) return {};
    if (!value.isString())
        throw Wrong{key, required && value.isUndefined() ? Reason::Missing : Reason::NotText};
    return value.toString();
}

// "-0:30": at most a day either way.
std::optional<int> readOffset(const QString& text) {
    // "-0:30" gives sign "-", hours 0 and minutes 30, so -30; "+1:15" gives 75. The sign may be
    // left out.
    static const QRegularExpression pattern(R"(^([+-]?)(\d{1,2}):(\d{2})$)");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int minutes = match.captured(2).toInt() * 60 + match.captured(3).toInt();
    // The minutes part must be below 60 and the total at most 1440. "24:00" passes, while "24:01"
    // (1441) and "1:75" fail; two hour digits let "99:00" match, only to be refused here.
    if (match.captured(3).toInt() >= 60 || minutes > 24 * 60) return std::nullopt;
    return match.captured(1) == "-" ? -minutes : minutes;
}

// An engine coordinate text, "[-]D.MM", within limit degrees.
bool coordinateFits(const QString& text, int limit) {
    static const QRegularExpression pattern(R"(^-?(\d{1,3})\.(\d{2})$)");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return false;
    const int degrees = match.captured(1).toInt(), minutes = match.captured(2).toInt();
    // MM are minutes, not hundredths. With limit 90, "90.00" and "-90.00" fit. "90.01" does not,
    // "45.60" fails on its minutes and "91.00" on its degrees. The sign is not weighed against the
    // limit.
    return minutes < 60 && (degrees < limit || (degrees == limit && minutes == 0));
}

// A zone entry of the zone table, or one made for an offset ("UTC+5:45 ()  +5:45").
bool zoneEntryFits(const QString& entry) {
    for (std::string_view known : zoneEntries()) {
        if (entry == QString::fromUtf8(known.data(), static_cast<qsizetype>(known.size())))
            return true;
    }
    // The backreference makes the offset after the two spaces repeat the one after UTC: "UTC+5:45
    // ()  +5:45" matches, "UTC+5:45 ()  +5:30" does not.
    static const QRegularExpression made(R"(^UTC([+-]\d{1,2}:\d{2}) \(\)  \1$)");
    const QRegularExpressionMatch match = made.match(entry);
    if (!match.hasMatch()) return false;
    const int minutes = zoneOffsetMinutes(zoneOffsetOf(entry.toStdString()));
    // A made entry's offset, read back through the zone helpers, must lie between -12:00 and
    // +14:00, so "UTC+15:00 ()  +15:00" is refused. Listed entries were accepted above whatever
    // their offset.
    return minutes >= -12 * 60 && minutes <= 14 * 60;
}

StoredReminder reminderOf(const QJsonValue& value) {
    if (!value.isObject()) throw Wrong{"", Reason::NotAnObject};
    const QJsonObject object = value.toObject();
    StoredReminder reminder;
    const QJsonValue id = object.value("id");
    // The id must be a JSON number with no fraction, from 1 to 1000000; 2.5, 0 and the string "3"
    // all give IdOutOfRange. Checking the double before toInt keeps a fraction from being cut off
    // unnoticed.
    if (!id.isDouble() || id.toDouble() != std::floor(id.toDouble()) || id.toDouble() < 1 ||
        id.toDouble() > 1e6) {
        throw Wrong{"id", Reason::IdOutOfRange};
    }
    reminder.id = id.toInt();
    reminder.event = textOf(object, "event");
    if (!findEventColumn(reminder.event.toStdString())) {
        throw Wrong{"event", Reason::NoSuchEvent, reminder.event};
    }
    const QString offset = textOf(object, "offset");
    const std::optional<int> minutes = readOffset(offset);
    if (!minutes) throw Wrong{"offset", Reason::BadOffset, offset};
    reminder.offsetMinutes = *minutes;
    reminder.message = textOf(object, "message", false);
    // An absent "enabled" means true. A present one that is not true or false is a fault, not a
    // default.
    const QJsonValue enabled = object.value("enabled");
    if (!enabled.isUndefined() && !enabled.isBool()) throw Wrong{"enabled", Reason::NotTrueOrFalse};
    reminder.enabled = enabled.toBool(true);

    // A missing place, or one that is not an object, is reported under the key "place" itself.
    if (!object.value("place").isObject()) throw Wrong{"place", Reason::NotAnObject};
    const QJsonObject place = object.value("place").toObject();
    // Faults inside the place are rethrown by the catch below with "place." before their key,
    // giving keys such as "place.zone".
    try {
        reminder.placeName = textOf(place, "name");
        reminder.latitude = textOf(place, "latitude");
        if (!coordinateFits(reminder.latitude, 90))
            throw Wrong{"latitude", Reason::NotDegreesMinutes};
        reminder.longitude = textOf(place, "longitude");
        if (!coordinateFits(reminder.longitude, 180))
            throw Wrong{"longitude", Reason::NotDegreesMinutes};
        reminder.zoneEntry = textOf(place, "zone");
        if (!zoneEntryFits(reminder.zoneEntry)) throw Wrong{"zone", Reason::NotAListedZone};
        const QString dst = textOf(place, "dst");
        // Only these three lowercase words are accepted; "Auto" is a BadDst.
        if (dst == "auto")
            reminder.dst = DstMode::Auto;
        else if (dst == "on")
            reminder.dst = DstMode::On;
        else if (dst == "off")
            reminder.dst = DstMode::Off;
        else
            throw Wrong{"dst", Reason::BadDst, dst};
        reminder.zoneId = textOf(place, "tz", false);
        const QString method = textOf(place, "method", false);
        // An absent or empty method means the almanac; only "precise" turns on the precise method.
        if (!method.isEmpty() && method != "almanac" && method != "precise") {
            throw Wrong{"method", Reason::BadMethod, method};
        }
        reminder.precise = method == "precise";
    } catch (const Wrong& wrong) {
        throw Wrong{"place." + wrong.key, wrong.reason, wrong.value};
    }
    return reminder;
}

void setUnreadable(ReminderFileRead& read, const ReminderFault& fault) {
    read.unreadableFault = fault;
    read.unreadable = reminderFaultText(fault);
}

// The line of the file at a byte offset, counted from 1.
int lineAt(const QByteArray& bytes, int offset) {
    return static_cast<int>(bytes.left(offset).count('\n')) + 1;
}

}  // namespace

QString reminderFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/crepusk/reminders.json";
}

// -30 gives "-0:30", 75 gives "+1:15" and 0 gives "+0:00". The minutes are padded to two digits,
// so readOffset reads every result back.
QString offsetText(int offsetMinutes) {
    const int size = std::abs(offsetMinutes);
    return QString("%1%2:%3")
        .arg(offsetMinutes < 0 ? "-" : "+")
        .arg(size / 60)
        .arg(size % 60, 2, 10, QChar(u'0'));
}

ReminderFileRead readReminderBytes(const QByteArray& bytes) {
    ReminderFileRead read;
    // exists is set because the bytes came from some file; readReminderFile leaves it false only
    // when there is no file.
    read.exists = true;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        setUnreadable(read, {Reason::NotJson,
                             0,
                             {},
                             error.errorString(),
                             lineAt(bytes, static_cast<int>(error.offset))});
        return read;
    }
    // A document that parses but has no top-level object holding a "reminders" array gives NoList,
    // and no reminder is read.
    if (!document.isObject() || !document.object().value("reminders").isArray()) {
        setUnreadable(read, {Reason::NoList, 0, {}, {}, 0});
        return read;
    }
    const QJsonArray list = document.object().value("reminders").toArray();
    // Holds the ids of accepted reminders only. Of two reminders with the same id, the first is
    // kept and the later one faulted. A reminder refused for another reason does not reserve its
    // id.
    QSet<int> ids;
    for (qsizetype i = 0; i < list.size(); ++i) {
        try {
            StoredReminder reminder = reminderOf(list.at(i));
            if (ids.contains(reminder.id)) {
                throw Wrong{"id", Reason::DuplicateId, QString::number(reminder.id)};
            }
            ids.insert(reminder.id);
            read.reminders.push_back(std::move(reminder));
        } catch (const Wrong& wrong) {
            // Each refused reminder is recorded by its position, counted from 1, and the loop goes
            // on, so one bad entry does not lose the rest.
            const ReminderFault fault{wrong.reason, static_cast<int>(i + 1), wrong.key, wrong.value,
                                      0};
            read.faults.push_back(fault);
            read.problems << reminderFaultText(fault);
        }
    }
    return read;
}

ReminderFileRead readReminderFile(const QString& path) {
    QFile file(path);
    // A missing file is not a fault: the result has exists false and no reminders.
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) {
        ReminderFileRead read;
        read.exists = true;
        setUnreadable(read, {Reason::CannotOpen, 0, {}, file.errorString(), 0});
        return read;
    }
    // The size is checked before anything is read, so an oversized file is never loaded; the
    // fault's value is the limit in MB, "4".
    if (file.size() > kLargestFile) {
        ReminderFileRead read;
        read.exists = true;
        setUnreadable(read,
                      {Reason::TooLarge, 0, {}, QString::number(kLargestFile / 1024 / 1024), 0});
        return read;
    }
    return readReminderBytes(file.readAll());
}

// method is always written; tz and message are written only when non-empty, and the reader takes
// their absence back as empty. Keys the reader does not know never reach StoredReminder, so they
// are not written.
QByteArray reminderFileBytes(const std::vector<StoredReminder>& reminders) {
    QJsonArray list;
    for (const StoredReminder& reminder : reminders) {
        QJsonObject place{{"name", reminder.placeName},
                          {"latitude", reminder.latitude},
                          {"longitude", reminder.longitude},
                          {"zone", reminder.zoneEntry},
                          {"dst", reminder.dst == DstMode::On    ? "on"
                                  : reminder.dst == DstMode::Off ? "off"
                                                                 : "auto"},
                          {"method", reminder.precise ? "precise" : "almanac"}};
        if (!reminder.zoneId.isEmpty()) place.insert("tz", reminder.zoneId);
        QJsonObject object{{"id", reminder.id},
                           {"event", reminder.event},
                           {"offset", offsetText(reminder.offsetMinutes)},
                           {"enabled", reminder.enabled},
                           {"place", place}};
        if (!reminder.message.isEmpty()) object.insert("message", reminder.message);
        list.append(object);
    }
    return QJsonDocument(QJsonObject{{"reminders", list}}).toJson(QJsonDocument::Indented);
}

int writeReminderFile(const QString& path, const std::vector<StoredReminder>& reminders) {
    // Any failure to make the folder is reported as EACCES, whatever its cause; otherwise the
    // result is replaceFileWhole's.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return EACCES;
    const QByteArray bytes = reminderFileBytes(reminders);
    return replaceFileWhole(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool changeReminderFile(
    const QString& path,
    const std::function<bool(std::vector<StoredReminder>&, QString& why)>& change, QString& why) {
    // A failure to make the folder is ignored here; it surfaces as EACCES from writeReminderFile.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The lock lives until the function returns, so the read, the change and the write all happen
    // under it.
    const FolderLock lock(path);
    const ReminderFileRead read = readReminderFile(path);
    // Any fault, whether of the whole file or of one reminder, stops before change is called,
    // because writing back only the good reminders would drop the faulted ones.
    if (!read.unreadable.isEmpty() || !read.problems.isEmpty()) {
        //: %1 the reminder file, %2 what is wrong with it.
        why =
            QCoreApplication::translate("crepusk::ReminderFile",
                                        "%1 cannot be read whole (%2); it is left as it is, so "
                                        "that no reminder is lost: mend or remove it")
                .arg(path, !read.unreadable.isEmpty() ? read.unreadable : read.problems.join("; "));
        return false;
    }
    // change works on a copy; when it returns false nothing is written, and why holds its reason.
    std::vector<StoredReminder> reminders = read.reminders;
    if (!change(reminders, why)) return false;
    if (const int error = writeReminderFile(path, reminders)) {
        //: %1 the reminder file, %2 the system's reason.
        why = QCoreApplication::translate("crepusk::ReminderFile", "cannot write %1: %2")
                  .arg(path, systemReason(error));
        return false;
    }
    return true;
}

int nextReminderId(const std::vector<StoredReminder>& reminders) {
    int id = 0;
    // Gaps are not filled: ids 1 and 4 give 5, and an empty list gives 1.
    for (const StoredReminder& reminder : reminders) id = std::max(id, reminder.id);
    return id + 1;
}

std::unique_ptr<ReminderPlace> reminderPlaceOf(const StoredReminder& reminder) {
    // The place lives inside a heap object, so place.rule, a raw pointer to result->rule, stays
    // valid for as long as the result does.
    auto result = std::make_unique<ReminderPlace>();
    TablePlace& place = result->place;
    place.name = reminder.placeName.toStdString();
    place.latitude = reminder.latitude.toStdString();
    place.longitude = reminder.longitude.toStdString();
    place.zoneEntry = reminder.zoneEntry.toStdString();
    place.dst = reminder.dst;
    // With zoneId empty the rule stays null, and place.rule with it.
    if (!reminder.zoneId.isEmpty()) {
        result->rule = ZoneDaylightSavingRule::find(reminder.zoneId.toStdString());
    }
    place.rule = result->rule.get();
    if (reminder.precise) place.sky = &preciseSky();
    result->event = findEventColumn(reminder.event.toStdString());
    return result;
}

}  // namespace crepusk
