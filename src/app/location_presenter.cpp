// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location_presenter.h"

#include <QLineEdit>

#include "app/calcs.h"
#include "app/catalogue.h"
#include "app/crepusk.h"
#include "app/found_place_apply.h"
#include "app/main_window.h"
#include "platform/place_lookup.h"
#include "ui/location_form.h"
#include "ui/place_search.h"
#include "ui/simple_combo.h"

namespace crepusk {

LocationPresenter::LocationPresenter(Crepusk& app, LocationForm& form)
    : QObject(&form), m_app(app), m_form(form) {
    const auto direct = Qt::DirectConnection;
    using P = LocationPresenter;
    connect(&form, &LocationForm::coordinatesEdited, this, &P::onCoordinatesEdited, direct);
    connect(&form, &LocationForm::zonePicked, this, &P::onZonePicked, direct);
    connect(&form, &LocationForm::dateEdited, this, &P::onDateEdited, direct);
    connect(&form, &LocationForm::dateLeft, this, &P::onDateLeft, direct);
    connect(&form, &LocationForm::dstToggled, this, &P::onDstToggled, direct);
    connect(&form, &LocationForm::cityPicked, this, &P::onCityPicked, direct);
    connect(&form, &LocationForm::loadListClicked, this, &P::onLoadListClicked, direct);
    connect(&form, &LocationForm::addToListClicked, this, &P::onAddToListClicked, direct);
    connect(&form, &LocationForm::saveForDefaultClicked, this, &P::onSaveForDefaultClicked, direct);
    connect(&form, &LocationForm::returnClicked, this, &P::onReturnClicked, direct);
    connect(&form, &LocationForm::findPlaceRequested, this, &P::onFindPlaceRequested, direct);
}

// Each request builds a new search window parented to the form and deleted when it closes, so no
// search window is kept between requests; its lookup asks the system gazetteer for at most 50
// places matching the typed text.
void LocationPresenter::onFindPlaceRequested() {
    auto* search = new PlaceSearchWindow(
        &m_form, [](const QString& text) { return systemPlaces().find(text, 50); });
    search->setAttribute(Qt::WA_DeleteOnClose);
    // A place taken in the window reaches applyFoundPlace through onPlaceChosen; the presenter
    // keeps no pointer to the window.
    connect(search, &PlaceSearchWindow::placeChosen, this, &LocationPresenter::onPlaceChosen);
    search->open();
}

void LocationPresenter::onPlaceChosen(const GazetteerRecord& place) {
    applyFoundPlace(m_app, place);
}

void LocationPresenter::onCoordinatesEdited() {
    // While state.Loading is set the times are not recomputed, so coordinate boxes filled during a
    // load do not each run ShowTimes.
    if (!m_app.state().Loading) ShowTimes(m_app);
}

void LocationPresenter::onZonePicked() {
    if (m_app.state().Loading) return;
    // A zone picked by hand is no longer the zone of the place's id.
    DropZoneRule(m_app);
    ShowTimes(m_app);
}

void LocationPresenter::onDateEdited() {
    AppState& state = m_app.state();
    // The daylight-saving check runs before the Loading test, so the DST state follows the new
    // date even during a load; ShowTimes then runs only outside a load and only once the tbNow box
    // has text.
    if (state.AutoDST) CheckDST(m_app, state.SelDate);
    if (state.Loading) return;
    if (m_form.tbNow()->text().isEmpty()) return;
    ShowTimes(m_app);
}

void LocationPresenter::onDateLeft() {
    ShowTimes(m_app);
}

void LocationPresenter::onDstToggled() {
    AppState& state = m_app.state();
    // The flag is flipped rather than read from the box, so it stays in step only if each change
    // of the box sends dstToggled exactly once.
    state.DSTOn = !state.DSTOn;
    if (!state.Loading) ShowTimes(m_app);
}

void LocationPresenter::onCityPicked() {
    CityListClick(m_app);
}

void LocationPresenter::onLoadListClicked() {
    cmdLoadClick(m_app);
}

void LocationPresenter::onAddToListClicked() {
    cmdAddClick(m_app);
}

void LocationPresenter::onSaveForDefaultClicked() {
    cmdSaveClick(m_app);
}

void LocationPresenter::onReturnClicked() {
    AppState& state = m_app.state();
    // The city list's text becomes CurCity; the main window's location box is updated only when
    // mainWindow() returns one, otherwise only the state changes.
    state.CurCity = m_form.cityList()->text();
    if (MainWindow* main = m_app.mainWindow()) main->txtLocation()->setText(state.CurCity);
}

}  // namespace crepusk
