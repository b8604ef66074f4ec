// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>

#include "app/calcs.h"
#include "app/catalogue.h"
#include "app/catalogue_text.h"
#include "app/crepusk.h"
#include "cities/city_line.h"
#include "civil/dst_window.h"
#include "civil/zone_table.h"
#include "platform/date_convert.h"
#include "platform/zone_dst_rule.h"
#include "ui/location_form.h"
#include "ui/simple_combo.h"

namespace crepusk {

void CityListClick(Crepusk& app) {
    AppState& state = app.state();
    SimpleCombo* list = app.ensureLocationForm()->cityList();
    const int slot = list->currentRow() + 1;
    state.CurCity =
        slot >= 0 && slot < state.CityNames.size() ? state.CityNames.at(slot) : QString();
    list->setText(state.CurCity);
    ApplyCity(app);
}

namespace {

// Makes the record's zone id and its rule the current ones. Returns true when
// the id is one the time-zone database does not know and the user has not
// been told so by the application just before.
bool takeZoneRule(AppState& state, const QString& zoneId) {
    const bool toldAlready = state.ZoneId == zoneId && !state.ZoneRule;
    state.ZoneId = zoneId;
    state.ZoneRule = ZoneDaylightSavingRule::find(zoneId.toStdString());
    return !zoneId.isEmpty() && !state.ZoneRule && !toldAlready;
}

QString unknownZoneMessage(const AppState& state) {
    //: %1 is a time zone ("Europe/Paris"), %2 the place's name or "this place".
    return QCoreApplication::translate(
               "crepusk::Catalogue",
               "The time zone \"%1\" of %2 is not in this computer's time-zone database.\n\n"
               "Daylight saving for this place follows the rule of the United States.")
        .arg(state.ZoneId, state.CurCity.isEmpty()
                               ? QCoreApplication::translate("crepusk::Catalogue", "this place")
                               : state.CurCity);
}

}  // namespace

void ApplyCity(Crepusk& app) {
    const AppState& state = app.state();
    int n = app.ensureLocationForm()->cityList()->currentRow() + 1;
    if (n <= 0) n = 1;
    applyCityRecord(app, n <= state.CityCount ? state.CityData.at(n) : QString());
}

void applyCityRecord(Crepusk& app, const QString& record) {
    AppState& state = app.state();
    LocationForm* form = app.ensureLocationForm();
    const std::string bytes = toCityBytes(record);
    const CityFields fields = readFixedColumns(bytes);

    state.Loading = true;

    if (fields.autoDst) {
        form->dstAutoCk()->setChecked(true);
        state.AutoDST = true;
        CheckDST(app, state.SelDate);
    } else {
        form->dstAutoCk()->setChecked(false);
        state.AutoDST = false;
    }

    form->latDir()->setText(fromCityBytes(fields.latDir));
    form->latDeg()->setText(fromCityBytes(fields.latDeg));
    form->latSec()->setText(fromCityBytes(fields.latMin));
    form->longDir()->setText(fromCityBytes(fields.longDir));
    form->longDeg()->setText(fromCityBytes(fields.longDeg));
    form->longSec()->setText(fromCityBytes(fields.longMin));

    state.CurCity = form->cityList()->text();
    form->tbNow()->setText(QLocale().toString(state.SelDate, QLocale::ShortFormat));

    // The window of SelDate's own year, from the date value itself, and the
    // place's own rule when its line names its zone.
    state.dstWindow = FindDSTDates(toCivil(state.SelDate));
    const bool unknownZone = takeZoneRule(state, fromCityBytes(readZoneId(bytes)));
    form->showDstRule(dstRuleName(state));

    // A dialog created afresh has an empty zone list even with the table filled.
    if (state.TZCount == 0 || form->tzList()->count() == 0) FillTimeZones(app);
    const int zone = zoneNumberOfCode(fields.zoneCode);
    form->tzList()->setCurrentIndex(zone > 0 ? zone - 1 : 0);

    if (state.AutoDST || form->dstCk()->isChecked()) CheckDST(app, state.SelDate);

    state.Loading = false;
    ShowTimes(app);
    if (unknownZone) app.notify(unknownZoneMessage(state));
}

void FillTimeZones(Crepusk& app) {
    AppState& state = app.state();
    QComboBox* list = app.ensureLocationForm()->tzList();
    state.TZNames = QStringList{QString()};
    for (std::string_view entry : zoneEntries()) {
        state.TZNames.append(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    while (state.TZNames.size() < 46) state.TZNames.append(QString());
    state.TZCount = kZoneCount;
    for (int k = 1; k <= state.TZCount; ++k) {
        if (!state.TZNames.at(k).isEmpty()) list->addItem(state.TZNames.at(k));
    }
}

}  // namespace crepusk
