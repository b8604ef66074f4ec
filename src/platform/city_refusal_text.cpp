// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/city_refusal_text.h"

#include <QCoreApplication>

namespace crepusk {

namespace {

// One table row: a field and a reason as a ComposeResult reports them, with the English sentence
// for that pair. The text is only marked for translation by QT_TRANSLATE_NOOP, so the table stays
// constexpr and the sentence is translated when it is looked up.
struct RefusalWords {
    CityField field;
    CityRefusal refusal;
    const char* text;  // %1: the result's detail, where it has one
};

// Every field and reason composeDataLine gives, one whole sentence each.
constexpr RefusalWords kRefusals[] = {
    {CityField::CityName, CityRefusal::Empty,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "City name is empty.")},
    {CityField::CityName, CityRefusal::BeginsWithStar,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "City name must not begin with \"*\".")},
    {CityField::CityName, CityRefusal::HoldsLineBreakOrTab,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "City name must not hold a TAB or a line break.")},
    {CityField::CityName, CityRefusal::HoldsControlCharacter,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "City name must not hold a control character.")},
    {CityField::CityName, CityRefusal::HoldsComma,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "City name must not hold a comma.")},
    //: %1 a character and its code point: "ā" (U+0101).
    {CityField::CityName, CityRefusal::CannotStore,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "City name holds %1, which a city file cannot store.")},
    //: %1 a byte's value: 0xFF.
    {CityField::CityName, CityRefusal::NotUtf8,
     QT_TRANSLATE_NOOP("crepusk::CityFile",
                       "City name holds byte %1 (not valid UTF-8), which a city file cannot "
                       "store.")},
    {CityField::Region, CityRefusal::HoldsLineBreakOrTab,
     QT_TRANSLATE_NOOP("crepusk::CityFile",
                       "State or country must not hold a TAB or a line break.")},
    {CityField::Region, CityRefusal::HoldsControlCharacter,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "State or country must not hold a control character.")},
    {CityField::Region, CityRefusal::CannotStore,
     QT_TRANSLATE_NOOP("crepusk::CityFile",
                       "State or country holds %1, which a city file cannot store.")},
    {CityField::Region, CityRefusal::NotUtf8,
     QT_TRANSLATE_NOOP("crepusk::CityFile",
                       "State or country holds byte %1 (not valid UTF-8), which a city file "
                       "cannot store.")},
    //: %1 the most characters a state or country may have.
    {CityField::Region, CityRefusal::TooLong,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "State or country is longer than %1 characters.")},
    {CityField::ZoneId, CityRefusal::NotZoneIdText,
     QT_TRANSLATE_NOOP("crepusk::CityFile",
                       "Time zone id must be ASCII letters, digits and \"/_+-.\" only.")},
    {CityField::LatitudeDirection, CityRefusal::NotNorS,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "Latitude direction must be \"N\" or \"S\".")},
    {CityField::LatitudeDegrees, CityRefusal::NotOneOrTwoDigits,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "Latitude degrees must be one or two digits.")},
    {CityField::LatitudeMinutes, CityRefusal::NotOneOrTwoDigits,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "Latitude minutes must be one or two digits.")},
    {CityField::LongitudeDirection, CityRefusal::NotEorW,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "Longitude direction must be \"E\" or \"W\".")},
    {CityField::LongitudeDegrees, CityRefusal::NotOneToThreeDigits,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "Longitude degrees must be one to three digits.")},
    {CityField::LongitudeMinutes, CityRefusal::NotOneOrTwoDigits,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "Longitude minutes must be one or two digits.")},
    {CityField::ZoneCode, CityRefusal::HoldsLineBreakOrTab,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "Time zone code must not hold a TAB or a line break.")},
    {CityField::ZoneCode, CityRefusal::CannotStore,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "Time zone holds %1, which a city file cannot store.")},
    {CityField::ZoneCode, CityRefusal::NotUtf8,
     QT_TRANSLATE_NOOP("crepusk::CityFile",
                       "Time zone holds byte %1 (not valid UTF-8), which a city file cannot "
                       "store.")},
    {CityField::ZoneCode, CityRefusal::NotThreeCharacters,
     QT_TRANSLATE_NOOP("crepusk::CityFile", "Time zone code must be three characters.")},
};

// Translates in the same context that the QT_TRANSLATE_NOOP marks name. Under any other context,
// QCoreApplication::translate would find no translation and hand back the English source text.
QString cityText(const char* text) {
    return QCoreApplication::translate("crepusk::CityFile", text);
}

}  // namespace

// Searches kRefusals in order for the first row with both the result's field and its reason. A
// pair the table lacks gets the general sentence naming the field instead. For example,
// LatitudeDegrees with NotOneOrTwoDigits gives "Latitude degrees must be one or two digits.",
// while ZoneId with Empty, which has no row, gives "The time zone id cannot be written to a city
// file."
QString cityRefusalText(const ComposeResult& result) {
    if (result.ok()) return {};
    // Converted once before the search; QString::fromStdString reads the detail as UTF-8.
    const QString detail = QString::fromStdString(result.detail);
    for (const RefusalWords& words : kRefusals) {
        if (words.field == result.field && words.refusal == result.refusal) {
            // Looked up afresh on every call, so the sentence follows the translation loaded at
            // that moment.
            const QString text = cityText(words.text);
            // The placeholder is checked in the translated text, so a translation that leaves out
            // %1 is shown as it stands instead of making QString::arg warn about a missing
            // argument. CityName with CannotStore and the detail "ā" (U+0101) gives: City name
            // holds "ā" (U+0101), which a city file cannot store.
            return text.contains(u"%1") ? text.arg(detail) : text;
        }
    }
    //: A place refused for a reason without its own sentence; %1 the field to correct.
    return cityText(
               QT_TRANSLATE_NOOP("crepusk::CityFile", "The %1 cannot be written to a city file."))
        .arg(cityFieldText(result.field));
}

// Gives the lower-case phrase that the general refusal sentence puts in place of %1. The switch
// has no default, so a compiler that warns on unhandled enumerators points out a new CityField
// that lacks a case here.
QString cityFieldText(CityField field) {
    switch (field) {
        // None names no field to correct, so it leaves the switch for the empty text.
        case CityField::None:
            break;
        case CityField::CityName:
            //: The box to correct, as "Correct the %1 and try again" names it.
            return cityText(QT_TRANSLATE_NOOP("crepusk::CityFile", "city name"));
        case CityField::Region:
            return cityText(QT_TRANSLATE_NOOP("crepusk::CityFile", "state or country"));
        case CityField::ZoneId:
            return cityText(QT_TRANSLATE_NOOP("crepusk::CityFile", "time zone id"));
        case CityField::LatitudeDirection:
            return cityText(QT_TRANSLATE_NOOP("crepusk::CityFile", "latitude direction"));
        case CityField::LatitudeDegrees:
            return cityText(QT_TRANSLATE_NOOP("crepusk::CityFile", "latitude degrees"));
        case CityField::LatitudeMinutes:
            return cityText(QT_TRANSLATE_NOOP("crepusk::CityFile", "latitude minutes"));
        case CityField::LongitudeDirection:
            return cityText(QT_TRANSLATE_NOOP("crepusk::CityFile", "longitude direction"));
        case CityField::LongitudeDegrees:
            return cityText(QT_TRANSLATE_NOOP("crepusk::CityFile", "longitude degrees"));
        case CityField::LongitudeMinutes:
            return cityText(QT_TRANSLATE_NOOP("crepusk::CityFile", "longitude minutes"));
        case CityField::ZoneCode:
            return cityText(QT_TRANSLATE_NOOP("crepusk::CityFile", "time zone"));
    }
    // Reached for CityField::None and for any value outside the listed enumerators, such as one
    // cast from an unknown int.
    return {};
}

}  // namespace crepusk
