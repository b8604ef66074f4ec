// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calcs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/crepusk.h"
#include "app/current_place.h"
#include "app/main_window.h"
#include "app/sunset_state.h"
#include "civil/longitude_check.h"
#include "platform/date_convert.h"
#include "solar/almanac_sky.h"
#include "solar/precise_sky.h"
#include "ui/describe.h"
#include "ui/location_form.h"
#include "ui/longitude_warning.h"
#include "ui/phase_calendar.h"

namespace crepusk {

QString sunriseSunsetText(const QString& sunrise, const QString& sunset) {
    return "Sunrise: " + sunrise + "  Sunset: " + sunset;
}

void ShowTimes(Crepusk& app) {
    LocationForm* form = app.ensureLocationForm();
    const AppState& state = app.state();

    const PlaceInputs place = currentPlace(*form);
    const CivilDate date = toCivil(state.SelDate);

    const SkyMethod& sky = state.PreciseTimes ? preciseSky() : almanacSky();
    const Crossings times =
        sky.day(SkyPlace{place.longitude, place.latitude, place.zoneOffset, state.DSTOn}, date)
            ->crossings(kSunriseAltitude);
    const QString sunrise = eventClockText(times.rising, state.Clock);
    const QString sunset = eventClockText(times.setting, state.Clock);

    if (MainWindow* main = app.mainWindow()) {
        main->txtCrepusk()->setText(sunset);
        describe(*main->txtCrepusk(), sunsetDescription(times.setting, state.PreciseTimes));
        main->txtLocation()->setText(state.CurCity);
        main->phaseCalendar()->refreshPhases();
    }
    form->sunriseSunset()->setText(sunriseSunsetText(sunrise, sunset));
    const std::optional<std::string> warning = longitudeZoneWarning(
        form->longDeg()->text().toStdString(), form->longSec()->text().toStdString(),
        form->longDir()->text().toStdString(), place.zoneEntry);
    showLongitudeWarning(*form, warning ? QString::fromStdString(*warning) : QString());
    emit app.timesShown();
}

void CheckDST(Crepusk& app, const QDate& date) {
    AppState& state = app.state();
    const bool wasLoading = state.Loading;
    state.Loading = true;

    bool inWindow = false;
    if (state.dstWindow && date.isValid()) {
        if (state.dstWindow->start.year != date.year()) {
            state.dstWindow = FindDSTDates(toCivil(date));
        }
        inWindow = state.ZoneRule ? state.ZoneRule->inForce(toCivil(date))
                                  : inDstWindow(*state.dstWindow, toCivil(date));
    }
    app.ensureLocationForm()->dstCk()->setChecked(inWindow);

    state.Loading = wasLoading;
}

QString dstRuleName(const AppState& state) {
    const UsDaylightSavingRule us;
    return QString::fromStdString(state.ZoneRule ? state.ZoneRule->name() : us.name());
}

void DropZoneRule(Crepusk& app) {
    AppState& state = app.state();
    state.ZoneId.clear();
    state.ZoneRule.reset();
    if (LocationForm* form = app.locationForm()) form->showDstRule(dstRuleName(state));
}

}  // namespace crepusk
