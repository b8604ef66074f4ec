// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/calendar_wording.h"

#include <QCoreApplication>
#include <QString>

namespace crepusk {

namespace {

// Gives a static tr() whose translation context is "CalendarText", the same context the marked
// strings below use.
class CalendarText final {
    Q_DECLARE_TR_FUNCTIONS(CalendarText)
};

// Passes the length explicitly, so the view needs no terminating null.
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// The names the writers give their events, in English.
constexpr const char* kEventNames[] = {
    QT_TRANSLATE_NOOP("CalendarText", "Sunrise"),
    QT_TRANSLATE_NOOP("CalendarText", "Sunset"),
    QT_TRANSLATE_NOOP("CalendarText", "Civil dawn"),
    QT_TRANSLATE_NOOP("CalendarText", "Civil dusk"),
    QT_TRANSLATE_NOOP("CalendarText", "Nautical dawn"),
    QT_TRANSLATE_NOOP("CalendarText", "Nautical dusk"),
    QT_TRANSLATE_NOOP("CalendarText", "Astronomical dawn"),
    QT_TRANSLATE_NOOP("CalendarText", "Astronomical dusk"),
    QT_TRANSLATE_NOOP("CalendarText", "Moonrise"),
    QT_TRANSLATE_NOOP("CalendarText", "Moonset"),
    QT_TRANSLATE_NOOP("CalendarText", "New moon"),
    QT_TRANSLATE_NOOP("CalendarText", "First quarter"),
    QT_TRANSLATE_NOOP("CalendarText", "Full moon"),
    QT_TRANSLATE_NOOP("CalendarText", "Last quarter"),
    QT_TRANSLATE_NOOP("CalendarText", "March equinox"),
    QT_TRANSLATE_NOOP("CalendarText", "June solstice"),
    QT_TRANSLATE_NOOP("CalendarText", "September equinox"),
    QT_TRANSLATE_NOOP("CalendarText", "December solstice"),
};

// Compares by value against the marked English names and translates only those; any other name is
// returned unchanged.
std::string eventName(std::string_view english) {
    for (const char* name : kEventNames) {
        if (english == name) return CalendarText::tr(name).toStdString();
    }
    return std::string(english);
}

// The event and place fill %1 and %2, so a translation may reorder them.
std::string eventAtPlace(std::string_view event, std::string_view place) {
    //: A calendar event's title: "Sunrise at Denver, CO".
    return CalendarText::tr("%1 at %2").arg(text(event), text(place)).toStdString();
}

// An empty method gets no method phrase. "precise" has its own sentence for translators, and any
// other method name is put in as %4.
std::string eventDescription(std::string_view event, std::string_view clock,
                             std::string_view utcOffset, std::string_view method) {
    if (method.empty()) {
        //: "Sunrise 06:28 local time (UTC-07:00)"
        return CalendarText::tr("%1 %2 local time (UTC%3)")
            .arg(text(event), text(clock), text(utcOffset))
            .toStdString();
    }
    if (method == "precise") {
        return CalendarText::tr("%1 %2 local time (UTC%3); precise method")
            .arg(text(event), text(clock), text(utcOffset))
            .toStdString();
    }
    //: %4 is the name of a method of computing, as --method takes it.
    return CalendarText::tr("%1 %2 local time (UTC%3); %4 method")
        .arg(text(event), text(clock), text(utcOffset), text(method))
        .toStdString();
}

// Equinoxes and solstices are single moments, so their wording names the place inside the
// sentence.
std::string momentDescription(std::string_view event, std::string_view clock,
                              std::string_view place, std::string_view utcOffset) {
    //: "March equinox 08:46 local time at Denver, CO (UTC-06:00)"
    return CalendarText::tr("%1 %2 local time at %3 (UTC%4)")
        .arg(text(event), text(clock), text(place), text(utcOffset))
        .toStdString();
}

}  // namespace

// Built once on first use and returned by reference for the rest of the run.
const IcsWording& translatedIcsWording() {
    static const IcsWording wording{eventName, eventAtPlace, eventDescription, momentDescription};
    return wording;
}

}  // namespace crepusk
