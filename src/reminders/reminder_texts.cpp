// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/reminder_texts.h"

#include "reminders/reminder_text.h"

#include <QCoreApplication>
#include <cstdlib>

#include "tables/moment.h"

namespace crepusk {

namespace {

// "30 minutes", "1 hour", "2 hours 5 minutes".
QString durationText(int minutes) {
    // Splits the count into whole hours and leftover minutes. For 75 that is 1 and 15, giving "1
    // hour 15 minutes"; 30 gives 0 hours, so only the minutes; 120 leaves 0 minutes, so only the
    // hours.
    const int hours = minutes / 60, rest = minutes % 60;
    //: Used for one hour only; "%n hours" for every other number.
    const QString hourText = hours == 1 ? ReminderText::tr("%n hour", nullptr, hours)
                                        : ReminderText::tr("%n hours", nullptr, hours);
    // Both texts are built before the choice below; the count picks the singular or plural source
    // string, and tr() puts the number in for %n.
    const QString minuteText = rest == 1 ? ReminderText::tr("%n minute", nullptr, rest)
                                         : ReminderText::tr("%n minutes", nullptr, rest);
    if (hours == 0) return minuteText;
    if (rest == 0) return hourText;
    //: Hours and minutes: "1 hour 15 minutes".
    return ReminderText::tr("%1 %2").arg(hourText, minuteText);
}

}  // namespace

// Finds the event's English title in a fixed table and translates it only now, through
// ReminderText::tr(). QT_TRANSLATE_NOOP marks the strings in the "ReminderText" context without
// translating them.
QString eventTitle(const QString& event) {
    static const struct {
        const char* name;
        const char* title;
    } titles[] = {
        {"sunrise", QT_TRANSLATE_NOOP("ReminderText", "Sunrise")},
        {"sunset", QT_TRANSLATE_NOOP("ReminderText", "Sunset")},
        {"civil_dawn", QT_TRANSLATE_NOOP("ReminderText", "Civil dawn")},
        {"civil_dusk", QT_TRANSLATE_NOOP("ReminderText", "Civil dusk")},
        {"nautical_dawn", QT_TRANSLATE_NOOP("ReminderText", "Nautical dawn")},
        {"nautical_dusk", QT_TRANSLATE_NOOP("ReminderText", "Nautical dusk")},
        {"astronomical_dawn", QT_TRANSLATE_NOOP("ReminderText", "Astronomical dawn")},
        {"astronomical_dusk", QT_TRANSLATE_NOOP("ReminderText", "Astronomical dusk")},
        {"solar_noon", QT_TRANSLATE_NOOP("ReminderText", "Solar noon")},
        {"golden_morning_start", QT_TRANSLATE_NOOP("ReminderText", "Morning golden hour")},
        {"golden_morning_end", QT_TRANSLATE_NOOP("ReminderText", "End of the morning golden hour")},
        {"golden_evening_start", QT_TRANSLATE_NOOP("ReminderText", "Evening golden hour")},
        {"golden_evening_end", QT_TRANSLATE_NOOP("ReminderText", "End of the evening golden hour")},
        {"blue_morning_start", QT_TRANSLATE_NOOP("ReminderText", "Morning blue hour")},
        {"blue_morning_end", QT_TRANSLATE_NOOP("ReminderText", "End of the morning blue hour")},
        {"blue_evening_start", QT_TRANSLATE_NOOP("ReminderText", "Evening blue hour")},
        {"blue_evening_end", QT_TRANSLATE_NOOP("ReminderText", "End of the evening blue hour")},
    };
    // Exact, case-sensitive match of the stored event name, over 17 entries.
    for (const auto& entry : titles) {
        if (event == QLatin1String(entry.name)) return ReminderText::tr(entry.title);
    }
    // An unknown name comes back as it was given, untranslated.
    return event;
}

// Same lookup as eventTitle, but with wording for the middle of a sentence. An event missing from
// this table shows its raw name only here.
QString eventPhrase(const QString& event) {
    static const struct {
        const char* name;
        const char* phrase;
    } phrases[] = {
        {"sunrise", QT_TRANSLATE_NOOP("ReminderText", "sunrise")},
        {"sunset", QT_TRANSLATE_NOOP("ReminderText", "sunset")},
        {"civil_dawn", QT_TRANSLATE_NOOP("ReminderText", "civil dawn")},
        {"civil_dusk", QT_TRANSLATE_NOOP("ReminderText", "civil dusk")},
        {"nautical_dawn", QT_TRANSLATE_NOOP("ReminderText", "nautical dawn")},
        {"nautical_dusk", QT_TRANSLATE_NOOP("ReminderText", "nautical dusk")},
        {"astronomical_dawn", QT_TRANSLATE_NOOP("ReminderText", "astronomical dawn")},
        {"astronomical_dusk", QT_TRANSLATE_NOOP("ReminderText", "astronomical dusk")},
        {"solar_noon", QT_TRANSLATE_NOOP("ReminderText", "solar noon")},
        {"golden_morning_start", QT_TRANSLATE_NOOP("ReminderText", "morning golden hour")},
        {"golden_morning_end", QT_TRANSLATE_NOOP("ReminderText", "end of the morning golden hour")},
        {"golden_evening_start", QT_TRANSLATE_NOOP("ReminderText", "evening golden hour")},
        {"golden_evening_end", QT_TRANSLATE_NOOP("ReminderText", "end of the evening golden hour")},
        {"blue_morning_start", QT_TRANSLATE_NOOP("ReminderText", "morning blue hour")},
        {"blue_morning_end", QT_TRANSLATE_NOOP("ReminderText", "end of the morning blue hour")},
        {"blue_evening_start", QT_TRANSLATE_NOOP("ReminderText", "evening blue hour")},
        {"blue_evening_end", QT_TRANSLATE_NOOP("ReminderText", "end of the evening blue hour")},
    };
    for (const auto& entry : phrases) {
        if (event == QLatin1String(entry.name)) return ReminderText::tr(entry.phrase);
    }
    return event;
}

// Offsets count from the event: negative is before it, positive is after. -30 gives "Sunset in 30
// minutes", 10 gives "Solar noon 10 minutes ago", and 0 gives "now". durationText therefore always
// gets a positive number.
QString reminderSummary(const QString& event, int offsetMinutes) {
    const QString title = eventTitle(event);
    if (offsetMinutes == 0) return ReminderText::tr("%1 now").arg(title);
    if (offsetMinutes < 0)
        return ReminderText::tr("%1 in %2").arg(title, durationText(-offsetMinutes));
    return ReminderText::tr("%1 %2 ago").arg(title, durationText(offsetMinutes));
}

// Shows the UTC moment on the place's clock, using the offset in minutes stored with it.
QString localMomentText(const NextEvent& moment) {
    return QString::fromStdString(isoLocalText(moment.utcSeconds, moment.utcOffsetMinutes));
}

// moment is when the reminder fires. With an offset of -30 minutes, the event falls 1800 seconds
// after moment.utcSeconds. The offset is widened to 64 bits before it is multiplied.
QString reminderBody(const StoredReminder& reminder, const NextEvent& moment) {
    // The event's own moment: the reminder's less its offset.
    const std::int64_t eventSeconds = moment.utcSeconds - std::int64_t{reminder.offsetMinutes} * 60;
    const QString when =
        QString::fromStdString(isoLocalText(eventSeconds, moment.utcOffsetMinutes));
    // mid(11, 5) takes "HH:MM" from the fixed ISO layout: ten date characters, then 'T', then the
    // time.
    QString body = ReminderText::tr("%1: %2 at %3 (%4)")
                       .arg(reminder.placeName, eventPhrase(reminder.event), when.mid(11, 5), when);
    // When the notification cannot be shown, ReminderRunner::show turns this newline into a space
    // so the message stays one line on standard error.
    if (!reminder.message.isEmpty()) body += "\n" + reminder.message;
    return body;
}

}  // namespace crepusk
