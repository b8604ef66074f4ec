// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The values that the windows share for the whole run. One AppState is owned
// by the Crepusk application object and handed to its windows; everything runs
// on the user-interface thread.

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "civil/dst_rule.h"
#include "civil/dst_window.h"
#include "platform/clock_text.h"

namespace crepusk {

struct AppState {
    // The day whose times are shown; written at start-up and by the calendar.
    QDate SelDate;

    // Daylight saving in force; follows the DSTCk box, whose handler alone writes it.
    bool DSTOn = false;
    // The current city follows its daylight-saving rule (ZoneRule, else the
    // United States rule); set when a city is applied.
    bool AutoDST = false;
    // Fields are being filled by code: field handlers skip their recomputation.
    bool Loading = false;
    // The times come from the precise method (solar/precise_sky.h) instead
    // of the almanac; off unless the user ticks Precise Times, remembered in
    // the settings file.
    bool PreciseTimes = false;
    // The calendar marks the moon's principal phases; on unless the user
    // unticks Moon Phases in the Calendar, remembered in the settings file.
    bool PhaseSymbols = true;
    // How every time the window shows is written (View > Clock); remembered
    // in the settings file, by default Classic in English and the locale's
    // clock in a translated window.
    ClockStyle Clock = ClockStyle::Classic;

    // Display name of the current city.
    QString CurCity;

    // The loaded catalogue, indexed from 1; slot 0 stays empty.
    QStringList CityNames{QString()};
    QStringList CityData{QString()};
    int CityCount = 0;

    // The zone table once filled (slot 0 empty, entries 1..TZCount).
    QStringList TZNames;
    int TZCount = 0;

    // The daylight-saving window last worked out; unset until a city is applied.
    std::optional<DstWindow> dstWindow;

    // The current place's time-zone database id ("Europe/Amsterdam"); empty
    // when it has none. Set when a city is applied, dropped when a zone is
    // picked by hand; Add to List and Save for Default write it.
    QString ZoneId;
    // The daylight-saving rule of ZoneId when the time-zone database knows
    // it; nullptr otherwise, and then the United States rule applies.
    std::shared_ptr<const DaylightSavingRule> ZoneRule;
};

}  // namespace crepusk
