// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// LocationForm: the location dialog. It holds the current place (city list,
// coordinates, zone, date box, daylight-saving boxes) and is the one store of
// the current coordinates and zone. It knows nothing of the driver: it emits
// a signal for each thing the user does, and whoever owns it (the program's
// presenter, app/location_presenter.h) decides what follows. Every signal is
// emitted synchronously from inside the control's own notification, so a
// direct connection runs nested exactly where the handler would. Modeless;
// Return, Cancel and a window manager's close only hide it.

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace crepusk {

class SimpleCombo;

class LocationForm final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocationForm)
public:
    explicit LocationForm(QWidget* parent);

    SimpleCombo* cityList() const { return m_cityList; }
    QLineEdit* longDeg() const { return m_longDeg; }
    QLineEdit* longSec() const { return m_longSec; }
    QLineEdit* longDir() const { return m_longDir; }
    QLineEdit* latDeg() const { return m_latDeg; }
    QLineEdit* latSec() const { return m_latSec; }
    QLineEdit* latDir() const { return m_latDir; }
    QComboBox* tzList() const { return m_tzList; }
    QLineEdit* tbNow() const { return m_tbNow; }
    QCheckBox* dstCk() const { return m_dstCk; }
    QCheckBox* dstAutoCk() const { return m_dstAutoCk; }
    QLabel* sunriseSunset() const { return m_sunriseSunset; }

    // Names the daylight-saving rule that DSTAutoCk follows in its tooltip
    // and accessible description: "Follows the daylight-saving rule of "
    // and ruleName ("Europe/Amsterdam", "the United States").
    void showDstRule(const QString& ruleName);

    // Return and Cancel, also reached with Enter and Esc: each emits its
    // signal, then hides the dialog.
    void onCommand1Click();
    void onCommand3Click();
    void reject() override;

    // Showing the dialog first gives its controls their fonts (once).
    void setVisible(bool visible) override;
    // Widens the labels and check boxes whose text (a translation longer
    // than English) would be cut, into the free space beside them; an
    // English text fits already and moves nothing. Showing the dialog does
    // it; call it again after changing the result label's text.
    void fitLongTexts();

signals:
    // A coordinate box's text changed (typed or set by code).
    void coordinatesEdited();
    // TZList's current entry changed.
    void zonePicked();
    // tbNow's text changed.
    void dateEdited();
    // tbNow lost the focus, after a valid date in it was rewritten in the
    // short date format.
    void dateLeft();
    // DSTCk was ticked or cleared.
    void dstToggled();
    // An entry of the city list was picked.
    void cityPicked();
    void loadListClicked();
    void addToListClicked();
    void saveForDefaultClicked();
    // Return (before the dialog hides).
    void returnClicked();
    // Cancel, Esc or the window manager's close (before the dialog hides).
    void cancelClicked();
    // Ctrl+F: the user asks to find a place by name.
    void findPlaceRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCityControls();
    void buildCoordinateControls();
    void buildZoneControls();
    void buildDateControls();
    void buildButtons();
    QLineEdit* addFramedEdit(int frameIndex, const QRect& frame, const QPoint& editAt, int width,
                             const char* name, const QString& accessibleName);
    void setTabOrder();
    QLabel* addLabel(const QString& text, const QRect& rect, bool bold);
    void applyFonts();

    // Gives widget its font when the fonts are applied.
    void setFontLater(QWidget* widget, const QFont& font);

    void onTbNowLostFocus();

    // A hidden dialog draws no text, and loading its fonts costs as much as
    // building it: the fonts wait for the first showing. The dialog's own
    // font comes first, then the controls' own, in the order they were given.
    std::vector<std::pair<QPointer<QWidget>, QFont>> m_pendingFonts;
    SimpleCombo* m_cityList = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdLoad = nullptr;
    QLineEdit* m_longDeg = nullptr;
    QLineEdit* m_longSec = nullptr;
    QLineEdit* m_longDir = nullptr;
    QLineEdit* m_latDeg = nullptr;
    QLineEdit* m_latSec = nullptr;
    QLineEdit* m_latDir = nullptr;
    QComboBox* m_tzList = nullptr;
    QCheckBox* m_dstAutoCk = nullptr;
    QCheckBox* m_dstCk = nullptr;
    QLineEdit* m_tbNow = nullptr;
    QLabel* m_sunriseSunset = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_command3 = nullptr;
    QPushButton* m_command1 = nullptr;
};

}  // namespace crepusk
