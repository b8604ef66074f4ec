// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// PlaceSearchWindow: the small "Find a Place" window. A text box and a list
// of the places whose names match it, refilled as the user types; keyboard
// first: type, Up and Down move in the list, Enter takes the selected place,
// Esc closes. It searches through the function it is given and reports the
// place taken; it changes nothing itself.

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "platform/gazetteer_source.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace crepusk {

// The places for a text, best first.
using PlaceSearch = std::function<std::vector<GazetteerRecord>(const QString& text)>;

class PlaceSearchWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaceSearchWindow)
public:
    PlaceSearchWindow(QWidget* parent, PlaceSearch search);

    QLineEdit* placeText() const { return m_placeText; }
    QListWidget* placeList() const { return m_placeList; }

signals:
    // Enter, or a double click on a row: the place of the selected row,
    // emitted before the window closes.
    void placeChosen(const crepusk::GazetteerRecord& place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onPlaceTextChange(const QString& text);
    void onPlaceListActivate();
    void fitPlaceListToRows();

    PlaceSearch m_search;
    std::vector<GazetteerRecord> m_places;
    QLineEdit* m_placeText = nullptr;
    QListWidget* m_placeList = nullptr;
    QLabel* m_placeStatus = nullptr;
};

}  // namespace crepusk
