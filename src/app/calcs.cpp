#include "app/calcs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/crepusk.h"
#include "app/date_convert.h"
#include "app/main_window.h"
#include "solar/engine.h"
#include "solar/zone_table.h"
#include "ui/location_form.h"

namespace crepusk {

namespace {

// A minutes text of one character means minutes: "5" is read as 05.
QString minutesText(const QString& text) {
    return text.size() == 1 ? "0" + text : text;
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

QString sunriseSunsetText(const QString& sunrise, const QString& sunset) {
    return "Sunrise: " + sunrise + "  Sunset: " + sunset;
}

void ShowTimes(Crepusk& app) {
    LocationForm* form = app.locationForm();
    const AppState& state = app.state();

    const double zoneOffset = zoneOffsetOf(utf8(form->tzList()->currentText()));
    const QString longSign = form->longDir()->text() == "E" ? "-" : "";
    const QString latSign = form->latDir()->text() == "S" ? "-" : "";
    const QString latitude =
        latSign + form->latDeg()->text() + "." + minutesText(form->latSec()->text());
    const QString longitude =
        longSign + form->longDeg()->text() + "." + minutesText(form->longSec()->text());
    const std::int16_t flag = state.DSTOn ? -1 : 0;

    const RiseSetTexts times =
        RiseSetTimes(utf8(longitude), utf8(latitude), zoneOffset, flag, toCivil(state.SelDate));
    const QString sunrise = QString::fromStdString(times.sunrise);
    const QString sunset = QString::fromStdString(times.sunset);

    if (MainWindow* main = app.mainWindow()) {
        main->txtCrepusk()->setText(sunset);
        main->txtLocation()->setText(state.CurCity);
    }
    form->sunriseSunset()->setText(sunriseSunsetText(sunrise, sunset));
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
    app.locationForm()->dstCk()->setChecked(inWindow);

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
    if (LocationForm* form = app.existingLocationForm()) form->showDstRule(dstRuleName(state));
}

}  // namespace crepusk
