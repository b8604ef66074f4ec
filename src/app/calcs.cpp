// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calcs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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

// Looked up under the dialog's translation context, so translators see the text together with the
// location form's strings.
QString sunriseSunsetText(const QString& sunrise, const QString& sunset) {
    //: The day's times in the place dialog: %1 the sunrise, %2 the sunset.
    return QCoreApplication::translate("crepusk::LocationForm", "Sunrise: %1  Sunset: %2")
        .arg(sunrise, sunset);
}

QString longitudeWarningText(const LongitudeMismatch& mismatch) {
    //: %1 the longitude typed ("74°00′ E"), %2 its distance in degrees from
    //: the meridian of the zone %3 ("Eastern Time"), which lies at %4 ("75° W");
    //: %5 the direction letter that would fit, E or W, as typed in the box.
    return QCoreApplication::translate(
               "crepusk::LocationForm",
               "%1 is %2° from the meridian of %3 (%4): is the direction %5?")
        .arg(QString::fromStdString(mismatch.longitude), QString::number(mismatch.distanceDeg),
             QString::fromStdString(mismatch.zoneName), QString::fromStdString(mismatch.meridian),
             QString::fromStdString(mismatch.suggestedDir));
}

// The form is created first if needed, because the place is read from its boxes. The times use the
// precise or the almanac method according to PreciseTimes, with DSTOn and the selected date. The
// main window and the form are written before timesShown is emitted, so listeners find the new
// texts already shown.
void ShowTimes(Crepusk& app) {
    LocationForm* form = app.ensureLocationForm();
    const AppState& state = app.state();

    const PlaceInputs place = currentPlace(*form);
    const CivilDate date = toCivil(state.SelDate);

    const SkyMethod& sky = state.PreciseTimes ? preciseSky() : almanacSky();
    const Crossings times =
        sky.day(SkyPlace{place.longitude, place.latitude, place.zoneOffset, state.DSTOn}, date)
            ->crossings(kSunriseAltitude);
    const QString sunrise = QString::fromStdString(sunEventText(times.rising));
    const QString sunset = QString::fromStdString(sunEventText(times.setting));

    // There may be no main window; the form is still updated.
    if (MainWindow* main = app.mainWindow()) {
        main->txtCrepusk()->setText(sunset);
        describe(*main->txtCrepusk(), sunsetDescription(times.setting, state.PreciseTimes));
        main->txtLocation()->setText(state.CurCity);
        main->phaseCalendar()->refreshPhases();
    }
    form->sunriseSunset()->setText(sunriseSunsetText(sunrise, sunset));
    // The check works on the typed longitude texts rather than the parsed place, against the zone
    // entry; when there is no mismatch, the warning is given an empty text.
    const std::optional<LongitudeMismatch> mismatch = longitudeZoneMismatch(
        form->longDeg()->text().toStdString(), form->longSec()->text().toStdString(),
        form->longDir()->text().toStdString(), place.zoneEntry);
    showLongitudeWarning(*form, mismatch ? longitudeWarningText(*mismatch) : QString());
    emit app.timesShown();
}

// Loading is set so that the field handlers skip their recomputation when the box is checked
// below, and the previous value is restored afterwards, so a caller that was already loading stays
// loading.
void CheckDST(Crepusk& app, const QDate& date) {
    AppState& state = app.state();
    const bool wasLoading = state.Loading;
    state.Loading = true;

    bool inWindow = false;
    // Before a city is applied there is no window, and the box is then unticked, as it is for an
    // invalid date.
    if (state.dstWindow && date.isValid()) {
        // The window is worked out once per year; a window starting in 2025 and a date in 2026
        // make it recomputed for 2026.
        if (state.dstWindow->start.year != date.year()) {
            state.dstWindow = FindDSTDates(toCivil(date));
        }
        // The zone's own rule takes precedence; without one, the United States window decides.
        inWindow = state.ZoneRule ? state.ZoneRule->inForce(toCivil(date))
                                  : inDstWindow(*state.dstWindow, toCivil(date));
    }
    app.ensureLocationForm()->dstCk()->setChecked(inWindow);

    state.Loading = wasLoading;
}

QString dstRuleName(const AppState& state) {
    if (state.ZoneRule) return QString::fromStdString(state.ZoneRule->name());
    //: Completes "Follows the daylight-saving rule of %1".
    return QCoreApplication::translate("crepusk::LocationForm", "the United States");
}

// Without an id or a rule, the United States rule applies from now on. The form is only told if it
// already exists; it is never created here.
void DropZoneRule(Crepusk& app) {
    AppState& state = app.state();
    state.ZoneId.clear();
    state.ZoneRule.reset();
    if (LocationForm* form = app.locationForm()) form->showDstRule(dstRuleName(state));
}

}  // namespace crepusk
