// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the location dialog's events do: the presenter connects each signal of
// a LocationForm to the driver (ShowTimes, CheckDST, the catalogue
// operations) and the shared state. The connections are direct, so every
// handler runs nested inside the control's change, in the order the controls
// notify, as if the dialog had called it itself.

#include <QObject>

#include "platform/gazetteer_source.h"

namespace crepusk {

class Crepusk;
class LocationForm;

class LocationPresenter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocationPresenter)
public:
    // Lives as a child of form, and so goes with it.
    LocationPresenter(Crepusk& app, LocationForm& form);

private:
    void onCoordinatesEdited();
    void onZonePicked();
    void onDateEdited();
    void onDateLeft();
    void onDstToggled();
    void onCityPicked();
    void onLoadListClicked();
    void onAddToListClicked();
    void onSaveForDefaultClicked();
    void onReturnClicked();
    // Ctrl+F: the "Find a Place" window over the gazetteer; a place taken
    // there fills the dialog (found_place_apply.h).
    void onFindPlaceRequested();
    void onPlaceChosen(const GazetteerRecord& place);

    Crepusk& m_app;
    LocationForm& m_form;
};

}  // namespace crepusk
