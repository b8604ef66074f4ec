// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "Find Dates" window (View > Find Dates...): the days of a year on which
// the sun or the moon rises, sets or crosses an altitude in a chosen
// direction at the current place, as crepusk-table --find-azimuth lists them
// (tables/azimuth_search.h). The direction is an azimuth typed in a spin box,
// or the bearing toward a second place found with the place search. The list
// follows every field, the place and the method as they change (a year's
// search takes milliseconds, so it runs on the spot); moving to a row picks
// its day, which the window reports through dayPicked; Esc closes it.

#include <QDate>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/clock_text.h"
#include "platform/gazetteer_source.h"
#include "tables/azimuth_search.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace crepusk {

class Crepusk;
class MainWindow;

class FindDatesWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindDatesWindow)
public:
    FindDatesWindow(Crepusk& app, QWidget* parent);

    // The year searched, 1..9999.
    void setYear(int year);
    // The direction toward place from the current place; the azimuth box
    // takes its bearing (and keeps it while the place changes).
    void setToward(const GazetteerRecord& place);
    // The last search's query and matches, as the list shows them.
    const AzimuthQuery& query() const { return m_query; }
    const std::vector<AzimuthMatch>& matches() const { return m_matches; }

signals:
    // The user moved to a row: its day.
    void dayPicked(const QDate& day);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void search();
    void showMatches();
    void showToward();
    void onFindFieldChange();
    void onSpnFindAzimuthChange(double value);
    void onChkFindAltitudeToggle(bool on);
    void onCmdFindTowardClick();
    void onLstFindDatesCurrentChange();

    Crepusk& m_app;
    QComboBox* m_cboFindBody;
    QComboBox* m_cboFindEvent;
    QDoubleSpinBox* m_spnFindAzimuth;
    QPushButton* m_cmdFindToward;
    QLabel* m_lblFindToward;
    QDoubleSpinBox* m_spnFindTolerance;
    QSpinBox* m_spnFindYear;
    QCheckBox* m_chkFindAltitude;
    QDoubleSpinBox* m_spnFindAltitude;
    QTreeWidget* m_lstFindDates;
    QLabel* m_lblFindStatus;
    std::optional<GazetteerRecord> m_toward;
    // The toward place's bearing set in the azimuth box by the window itself.
    bool m_settingBearing = false;
    // The last search, which a change that alters neither repeats not.
    bool m_searched = false;
    TablePlace m_place;
    AzimuthQuery m_query;
    std::vector<AzimuthMatch> m_matches;
    ClockStyle m_clock = ClockStyle::Classic;  // the clock the list's times are in
};

// View > Find Dates...: the window of mainWindow, made at its first use, its
// dayPicked connected to the calendar; shown and raised.
FindDatesWindow* openFindDates(Crepusk& app, MainWindow& mainWindow);

}  // namespace crepusk
