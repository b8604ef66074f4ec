// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/reminder_texts.h"

#include <QCoreApplication>
#include <cstdlib>

#include "tables/moment.h"

namespace crepusk {

namespace {

QString tr(const char* text, int n = -1) {
    return QCoreApplication::translate("Reminders", text, nullptr, n);
}

// "30 minutes", "1 hour", "2 hours 5 minutes".
QString durationText(int minutes) {
    const int hours = minutes / 60, rest = minutes % 60;
    const QString hourText = hours == 1 ? tr("%n hour", hours) : tr("%n hours", hours);
    const QString minuteText = rest == 1 ? tr("%n minute", rest) : tr("%n minutes", rest);
    if (hours == 0) return minuteText;
    if (rest == 0) return hourText;
    return tr("%1 %2", -1).arg(hourText, minuteText);
}

}  // namespace

QString eventTitle(const QString& event) {
    static const struct {
        const char* name;
        const char* title;
    } titles[] = {
        {"sunrise", QT_TRANSLATE_NOOP("Reminders", "Sunrise")},
        {"sunset", QT_TRANSLATE_NOOP("Reminders", "Sunset")},
        {"civil_dawn", QT_TRANSLATE_NOOP("Reminders", "Civil dawn")},
        {"civil_dusk", QT_TRANSLATE_NOOP("Reminders", "Civil dusk")},
        {"nautical_dawn", QT_TRANSLATE_NOOP("Reminders", "Nautical dawn")},
        {"nautical_dusk", QT_TRANSLATE_NOOP("Reminders", "Nautical dusk")},
        {"astronomical_dawn", QT_TRANSLATE_NOOP("Reminders", "Astronomical dawn")},
        {"astronomical_dusk", QT_TRANSLATE_NOOP("Reminders", "Astronomical dusk")},
        {"solar_noon", QT_TRANSLATE_NOOP("Reminders", "Solar noon")},
        {"golden_morning_start", QT_TRANSLATE_NOOP("Reminders", "Morning golden hour")},
        {"golden_morning_end", QT_TRANSLATE_NOOP("Reminders", "End of the morning golden hour")},
        {"golden_evening_start", QT_TRANSLATE_NOOP("Reminders", "Evening golden hour")},
        {"golden_evening_end", QT_TRANSLATE_NOOP("Reminders", "End of the evening golden hour")},
        {"blue_morning_start", QT_TRANSLATE_NOOP("Reminders", "Morning blue hour")},
        {"blue_morning_end", QT_TRANSLATE_NOOP("Reminders", "End of the morning blue hour")},
        {"blue_evening_start", QT_TRANSLATE_NOOP("Reminders", "Evening blue hour")},
        {"blue_evening_end", QT_TRANSLATE_NOOP("Reminders", "End of the evening blue hour")},
    };
    for (const auto& entry : titles) {
        if (event == QLatin1String(entry.name)) return tr(entry.title);
    }
    return event;
}

QString reminderSummary(const QString& event, int offsetMinutes) {
    const QString title = eventTitle(event);
    if (offsetMinutes == 0) return tr("%1 now").arg(title);
    if (offsetMinutes < 0) return tr("%1 in %2").arg(title, durationText(-offsetMinutes));
    return tr("%1 %2 ago").arg(title, durationText(offsetMinutes));
}

QString localMomentText(const NextEvent& moment) {
    return QString::fromStdString(isoLocalText(moment.utcSeconds, moment.utcOffsetMinutes));
}

QString reminderBody(const StoredReminder& reminder, const NextEvent& moment) {
    // The event's own moment: the reminder's less its offset.
    const std::int64_t eventSeconds = moment.utcSeconds - std::int64_t{reminder.offsetMinutes} * 60;
    const QString when =
        QString::fromStdString(isoLocalText(eventSeconds, moment.utcOffsetMinutes));
    QString body =
        tr("%1: %2 at %3 (%4)")
            .arg(reminder.placeName, eventTitle(reminder.event).toLower(), when.mid(11, 5), when);
    if (!reminder.message.isEmpty()) body += "\n" + reminder.message;
    return body;
}

}  // namespace crepusk
