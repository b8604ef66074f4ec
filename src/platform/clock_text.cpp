// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>

namespace crepusk {

// The minute is wrapped into one day first, so every style gets hours and minutes of the same day:
// 1500 becomes 60, shown as "01:00" in TwentyFour.
QString clockText(int minuteOfDay, ClockStyle style) {
    const int minute = minuteOfDayOf(minuteOfDay);
    switch (style) {
        case ClockStyle::Classic:
            return QString::fromStdString(twelveHourClockText(minute));
        case ClockStyle::Locale:
            return QLocale().toString(QTime(minute / 60, minute % 60), QLocale::ShortFormat);
        case ClockStyle::TwentyFour:
            break;
    }
    // TwentyFour leaves the switch and lands here, with both parts padded to two digits: 5 gives
    // "00:05" and 1108 gives "18:28".
    return QString("%1:%2")
        .arg(minute / 60, 2, 10, QChar(u'0'))
        .arg(minute % 60, 2, 10, QChar(u'0'));
}

QString eventClockText(const SunEvent& event, ClockStyle style) {
    //: What the window shows for the time of an event the day does not have.
    if (event.kind != EventKind::Time)
        return QCoreApplication::translate("crepusk::ClockText", "none");
    return clockText(event.minuteOfDay, style);
}

std::function<QString(int minuteOfDay)> pictureClock(ClockStyle style) {
    // An empty function tells the pictures to keep their own 24-hour text. The Locale lambda
    // captures nothing and reads QLocale() on each call.
    if (style != ClockStyle::Locale) return {};
    return [](int minuteOfDay) { return clockText(minuteOfDay, ClockStyle::Locale); };
}

QString clockStyleName(ClockStyle style) {
    switch (style) {
        case ClockStyle::Classic:
            return "classic";
        case ClockStyle::Locale:
            return "locale";
        case ClockStyle::TwentyFour:
            break;
    }
    return "24";
}

std::optional<ClockStyle> clockStyleNamed(const QString& name) {
    for (ClockStyle style : {ClockStyle::Classic, ClockStyle::Locale, ClockStyle::TwentyFour}) {
        // Matched exactly, case included, against clockStyleName, so the two stay inverse:
        // "Classic" gives nothing.
        if (name == clockStyleName(style)) return style;
    }
    return std::nullopt;
}

ClockStyle defaultClockStyle(const QString& language) {
    return language.isEmpty() ? ClockStyle::Classic : ClockStyle::Locale;
}

}  // namespace crepusk
