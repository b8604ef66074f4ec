// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/find_dates_window.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "app/app_icon.h"
#include "app/crepusk.h"
#include "app/current_place.h"
#include "app/main_window.h"
#include "chart/compass_text.h"
#include "platform/date_convert.h"
#include "platform/place_lookup.h"
#include "sky/bearing.h"
#include "tables/table_text.h"
#include "tables/track_writer.h"
#include "ui/place_search.h"

namespace crepusk {

namespace {

// ColumnCount sizes the list. ColLit is hidden unless the moon is searched.
enum Column { ColDate, ColTime, ColEvent, ColAzimuth, ColAltitude, ColLit, ColumnCount };

QString fixed(double value, int decimals) {
    return QString::fromStdString(fixedText(value, decimals));
}

// Joins name, state and country with ", ", leaving out empty parts.
QString placeName(const GazetteerRecord& place) {
    QStringList parts{QString::fromStdString(place.name)};
    if (!place.state.empty()) parts << QString::fromStdString(place.state);
    if (!place.country.empty()) parts << QString::fromStdString(place.country);
    return parts.join(", ");
}

// Unlike the day window's comparison, sky is not compared, so a change to it alone does not repeat
// the search.
bool samePlace(const TablePlace& a, const TablePlace& b) {
    return a.name == b.name && a.longitude == b.longitude && a.latitude == b.latitude &&
           a.zoneEntry == b.zoneEntry && a.dst == b.dst && a.rule == b.rule;
}

bool sameQuery(const AzimuthQuery& a, const AzimuthQuery& b) {
    return a.body == b.body && a.azimuthDeg == b.azimuthDeg && a.toleranceDeg == b.toleranceDeg &&
           a.event == b.event && a.altitudeDeg == b.altitudeDeg && a.first == b.first &&
           a.last == b.last;
}

EarthPoint pointOf(const TablePlace& place) {
    const GeoPoint p = geoPointOf(place);
    return {p.latitudeDeg, p.longitudeEastDeg};
}

}  // namespace

// The azimuth wraps over 0 to 360 and starts at 270. The tolerance ranges from 0.01 to 45 and
// starts at 1. The year starts at the app's today. The altitude box stays disabled until its
// checkbox is ticked.
FindDatesWindow::FindDatesWindow(Crepusk& app, QWidget* parent)
    : QWidget(parent, Qt::Window), m_app(app) {
    setObjectName("frmFindDates");
    setWindowIcon(appIcon());
    setWindowTitle(tr("Find Dates"));

    m_cboFindBody = new QComboBox(this);
    m_cboFindBody->setObjectName("cboFindBody");
    m_cboFindBody->addItem(tr("Sun"));
    m_cboFindBody->addItem(tr("Moon"));
    m_cboFindBody->setAccessibleName(tr("Body"));

    m_cboFindEvent = new QComboBox(this);
    m_cboFindEvent->setObjectName("cboFindEvent");
    //: Which crossings of the horizon (or of the altitude) count.
    m_cboFindEvent->addItem(tr("Rising or setting"));
    m_cboFindEvent->addItem(tr("Rising"));
    m_cboFindEvent->addItem(tr("Setting"));
    m_cboFindEvent->setAccessibleName(tr("Event"));

    m_spnFindAzimuth = new QDoubleSpinBox(this);
    m_spnFindAzimuth->setObjectName("spnFindAzimuth");
    m_spnFindAzimuth->setRange(0, 360);
    m_spnFindAzimuth->setDecimals(2);
    m_spnFindAzimuth->setWrapping(true);
    m_spnFindAzimuth->setSuffix(QStringLiteral("\u00b0"));
    m_spnFindAzimuth->setValue(270);
    m_spnFindAzimuth->setAccessibleName(tr("Azimuth in degrees from north"));
    m_spnFindAzimuth->setToolTip(tr("0 is north, 90 east, 180 south, 270 west"));

    m_cmdFindToward = new QPushButton(tr("To&ward a Place..."), this);
    m_cmdFindToward->setObjectName("cmdFindToward");
    m_cmdFindToward->setToolTip(tr("Takes the direction toward a place found by name"));
    m_lblFindToward = new QLabel(this);
    m_lblFindToward->setObjectName("lblFindToward");
    m_lblFindToward->setAccessibleName(tr("Direction toward"));
    m_lblFindToward->setWordWrap(true);

    m_spnFindTolerance = new QDoubleSpinBox(this);
    m_spnFindTolerance->setObjectName("spnFindTolerance");
    m_spnFindTolerance->setRange(0.01, 45);
    m_spnFindTolerance->setDecimals(2);
    m_spnFindTolerance->setValue(1);
    m_spnFindTolerance->setPrefix(QStringLiteral("\u00b1 "));
    m_spnFindTolerance->setSuffix(QStringLiteral("\u00b0"));
    m_spnFindTolerance->setAccessibleName(tr("Tolerance in degrees either side"));

    m_spnFindYear = new QSpinBox(this);
    m_spnFindYear->setObjectName("spnFindYear");
    m_spnFindYear->setRange(1, 9999);
    m_spnFindYear->setValue(app.today().year());
    m_spnFindYear->setAccessibleName(tr("Year"));

    m_chkFindAltitude = new QCheckBox(tr("At an a&ltitude instead of the horizon:"), this);
    m_chkFindAltitude->setObjectName("chkFindAltitude");
    m_spnFindAltitude = new QDoubleSpinBox(this);
    m_spnFindAltitude->setObjectName("spnFindAltitude");
    m_spnFindAltitude->setRange(-90, 90);
    m_spnFindAltitude->setDecimals(2);
    m_spnFindAltitude->setValue(10);
    m_spnFindAltitude->setSuffix(QStringLiteral("\u00b0"));
    m_spnFindAltitude->setEnabled(false);
    m_spnFindAltitude->setAccessibleName(tr("Altitude of the centre in degrees"));

    m_lstFindDates = new QTreeWidget(this);
    m_lstFindDates->setObjectName("lstFindDates");
    m_lstFindDates->setAccessibleName(tr("Dates found"));
    m_lstFindDates->setRootIsDecorated(false);
    m_lstFindDates->setUniformRowHeights(true);
    m_lstFindDates->setAllColumnsShowFocus(true);
    m_lstFindDates->setColumnCount(ColumnCount);
    m_lstFindDates->setHeaderLabels(
        {tr("Date"), tr("Time"), tr("Event"), tr("Azimuth"), tr("Altitude"), tr("Lit")});
    m_lstFindDates->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_lstFindDates->header()->setStretchLastSection(false);

    m_lblFindStatus = new QLabel(this);
    m_lblFindStatus->setObjectName("lblFindStatus");
    m_lblFindStatus->setAccessibleName(tr("Search result"));
    m_lblFindStatus->setWordWrap(true);

    auto* form = new QFormLayout;
    // The buddy takes the label's mnemonic and can differ from the field. The azimuth row's field
    // is a box holding the spin box and the button.
    const auto row = [&](const QString& text, QWidget* buddy, QWidget* field, const char* name) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setBuddy(buddy);
        form->addRow(label, field);
    };
    row(tr("&Body:"), m_cboFindBody, m_cboFindBody, "lblFindBody");
    row(tr("&Event:"), m_cboFindEvent, m_cboFindEvent, "lblFindEvent");
    auto* directionBox = new QWidget(this);
    directionBox->setObjectName("boxFindDirection");
    auto* direction = new QHBoxLayout(directionBox);
    direction->setContentsMargins(0, 0, 0, 0);
    direction->addWidget(m_spnFindAzimuth);
    direction->addWidget(m_cmdFindToward);
    direction->addStretch(1);
    row(tr("A&zimuth:"), m_spnFindAzimuth, directionBox, "lblFindAzimuth");
    // An unlabelled row under the azimuth for the text showToward writes.
    form->addRow(QString(), m_lblFindToward);
    row(tr("&Tolerance:"), m_spnFindTolerance, m_spnFindTolerance, "lblFindTolerance");
    row(tr("&Year:"), m_spnFindYear, m_spnFindYear, "lblFindYear");
    form->addRow(m_chkFindAltitude, m_spnFindAltitude);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_lstFindDates, 1);
    layout->addWidget(m_lblFindStatus);

    // Every field change runs search again. The azimuth has its own slot so it can also drop the
    // place.
    for (QComboBox* box : {m_cboFindBody, m_cboFindEvent}) {
        connect(box, &QComboBox::currentIndexChanged, this, &FindDatesWindow::onFindFieldChange);
    }
    connect(m_spnFindAzimuth, &QDoubleSpinBox::valueChanged, this,
            &FindDatesWindow::onSpnFindAzimuthChange);
    for (QDoubleSpinBox* box : {m_spnFindTolerance, m_spnFindAltitude}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &FindDatesWindow::onFindFieldChange);
    }
    connect(m_spnFindYear, &QSpinBox::valueChanged, this, &FindDatesWindow::onFindFieldChange);
    connect(m_chkFindAltitude, &QCheckBox::toggled, this,
            &FindDatesWindow::onChkFindAltitudeToggle);
    connect(m_cmdFindToward, &QPushButton::clicked, this, &FindDatesWindow::onCmdFindTowardClick);
    connect(m_lstFindDates, &QTreeWidget::currentItemChanged, this,
            &FindDatesWindow::onLstFindDatesCurrentChange);
    // Esc closes the window, as it does a dialog.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
    // Hidden windows skip this; showEvent searches on the next show.
    connect(&m_app, &Crepusk::timesShown, this, [this] {
        if (isVisible()) search();
    });

    const int line = fontMetrics().height();
    resize(line * 34, line * 32);
}

void FindDatesWindow::setYear(int year) {
    m_spnFindYear->setValue(year);
}

// search turns the stored place into an azimuth from the current place.
void FindDatesWindow::setToward(const GazetteerRecord& place) {
    m_toward = place;
    search();
}

void FindDatesWindow::showEvent(QShowEvent* event) {
    search();
    QWidget::showEvent(event);
}

void FindDatesWindow::onFindFieldChange() {
    search();
}

// search sets the azimuth itself while m_settingBearing is true, and that change must keep
// m_toward. The setValue inside search brings it here and into a nested search. The outer search
// then finds the query unchanged and returns early.
void FindDatesWindow::onSpnFindAzimuthChange(double) {
    // A direction typed by hand is no longer the one toward the place.
    if (!m_settingBearing) m_toward.reset();
    search();
}

void FindDatesWindow::onChkFindAltitudeToggle(bool on) {
    m_spnFindAltitude->setEnabled(on);
    search();
}

// The search window deletes itself on close and asks for up to 50 places. A choice goes to
// setToward.
void FindDatesWindow::onCmdFindTowardClick() {
    auto* search = new PlaceSearchWindow(
        this, [](const QString& text) { return systemPlaces().find(text, 50); });
    search->setObjectName("frmFindTowardSearch");
    search->setAttribute(Qt::WA_DeleteOnClose);
    connect(search, &PlaceSearchWindow::placeChosen, this, &FindDatesWindow::setToward);
    search->open();
}

// The row's date is kept in UserRole on the date column. A row without a valid date picks nothing.
void FindDatesWindow::onLstFindDatesCurrentChange() {
    const QTreeWidgetItem* item = m_lstFindDates->currentItem();
    if (!item) return;
    const QDate day = item->data(ColDate, Qt::UserRole).toDate();
    if (day.isValid()) emit dayPicked(day);
}

// The bearing is taken again on every search, so it follows the current place. When no bearing
// exists (the same place or its antipode), the azimuth keeps its value.
void FindDatesWindow::search() {
    const AppState& state = m_app.state();
    const TablePlace place = tablePlace(*m_app.ensureLocationForm(), state.CurCity,
                                        state.ZoneRule.get(), state.PreciseTimes);
    showToward();
    if (m_toward) {
        const std::optional<double> bearing =
            initialBearingDeg(pointOf(place), {m_toward->latitudeDeg, m_toward->longitudeDeg});
        if (bearing) {
            m_settingBearing = true;
            m_spnFindAzimuth->setValue(*bearing);
            m_settingBearing = false;
        }
    }
    AzimuthQuery query;
    query.body = m_cboFindBody->currentIndex() == 1 ? Body::Moon : Body::Sun;
    const CrossingChoice events[] = {CrossingChoice::Any, CrossingChoice::Rise,
                                     CrossingChoice::Set};
    // The index is clamped to the three choices, so a box with no selection (-1) means Any.
    query.event = events[std::clamp(m_cboFindEvent->currentIndex(), 0, 2)];
    // The wrapping box can reach 360, which is folded to 0. Both mean north.
    query.azimuthDeg = m_spnFindAzimuth->value() >= 360 ? 0 : m_spnFindAzimuth->value();
    query.toleranceDeg = m_spnFindTolerance->value();
    if (m_chkFindAltitude->isChecked()) query.altitudeDeg = m_spnFindAltitude->value();
    // The search covers the whole chosen year, 1 January to 31 December.
    query.first = {m_spnFindYear->value(), 1, 1};
    query.last = {m_spnFindYear->value(), 12, 31};
    // An unchanged place and query need no new search. Only the times are redrawn, and only when
    // the clock has changed since showMatches stored it.
    if (m_searched && samePlace(place, m_place) && sameQuery(query, m_query)) {
        if (state.Clock != m_clock) showMatches();
        return;
    }
    m_searched = true;
    m_place = place;
    m_query = query;
    m_matches = findAzimuthDates(place, query);
    showMatches();
}

// The bearing is taken again here only to tell whether a direction exists at all.
void FindDatesWindow::showToward() {
    if (!m_toward) {
        m_lblFindToward->setText(tr("Type an azimuth, or take the direction toward a place."));
        return;
    }
    const AppState& state = m_app.state();
    const TablePlace place = tablePlace(*m_app.ensureLocationForm(), state.CurCity,
                                        state.ZoneRule.get(), state.PreciseTimes);
    const EarthPoint to{m_toward->latitudeDeg, m_toward->longitudeDeg};
    if (!initialBearingDeg(pointOf(place), to)) {
        //: %1 a place's name.
        m_lblFindToward->setText(
            tr("%1 is the place itself or its antipode: no one direction leads there.")
                .arg(placeName(*m_toward)));
        return;
    }
    //: %1 a place's name, %2 its distance in kilometres.
    m_lblFindToward->setText(
        tr("Toward %1, %2 km away")
            .arg(placeName(*m_toward), fixed(greatCircleKm(pointOf(place), to), 1)));
}

// The list is rebuilt from m_matches each time, so a clock change needs no new search. An empty
// clock function from pictureClock falls back to clockText's 24-hour time.
void FindDatesWindow::showMatches() {
    const bool moon = m_query.body == Body::Moon;
    m_clock = m_app.state().Clock;
    // The times follow the chosen clock where it is the locale's; otherwise
    // they stay 24-hour, as the Day window's.
    const std::function<QString(int)> clock = pictureClock(m_clock);
    m_lstFindDates->clear();
    m_lstFindDates->setColumnHidden(ColLit, !moon);
    QList<QTreeWidgetItem*> items;
    for (const AzimuthMatch& match : m_matches) {
        auto* item = new QTreeWidgetItem;
        const QDate day(match.date.year, match.date.month, match.date.day);
        item->setText(ColDate, QString::fromStdString(isoDate(match.date)));
        item->setData(ColDate, Qt::UserRole, day);
        //: A time on the place's clock (%1) and the clock's offset from UTC (%2).
        item->setText(ColTime,
                      tr("%1 (UTC%2)")
                          .arg(clock ? clock(match.minuteOfDay)
                                     : QString::fromStdString(clockText(match.minuteOfDay)),
                               QString::fromStdString(utcOffsetText(match.utcOffsetMinutes))));
        item->setText(ColEvent, match.event == TrackMark::Rise ? tr("rise") : tr("set"));
        //: An azimuth in degrees (%1) and its compass point (%2).
        item->setText(ColAzimuth, tr("%1\u00b0 %2")
                                      .arg(fixed(match.position.azimuth, 2),
                                           compassPointText(match.position.azimuth)));
        item->setText(ColAltitude, tr("%1\u00b0").arg(fixed(match.position.altitude, 2)));
        // Illumination is a fraction. For example, 0.634 times 100, with no decimals, shows "63%".
        if (match.illumination) {
            item->setText(ColLit, tr("%1%").arg(fixed(*match.illumination * 100, 0)));
        }
        for (int c : {ColAzimuth, ColAltitude, ColLit}) {
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        items << item;
    }
    m_lstFindDates->addTopLevelItems(items);
    // The year in the status comes from the query, so it matches the rows shown.
    if (m_matches.empty()) {
        //: %1 a year.
        m_lblFindStatus->setText(tr("Nothing in %1: try another direction or a wider tolerance.")
                                     .arg(m_query.first.year));
    } else {
        const int found = static_cast<int>(m_matches.size());
        // English has one text for one match and one for more; each carries
        // every plural form of a translation.
        //: %n the number of days found, %1 a year.
        const QString status =
            found == 1
                ? tr("%n match in %1; a row picks its day in the calendar.", nullptr, found)
                //: %n the number of days found, %1 a year.
                : tr("%n matches in %1; a row picks its day in the calendar.", nullptr, found);
        m_lblFindStatus->setText(status.arg(m_query.first.year));
    }
}

// Only one window exists, found as the main window's direct child by name. The year and the
// dayPicked connection are set up only when it is made, so reopening keeps the year last chosen
// and adds no second connection.
FindDatesWindow* openFindDates(Crepusk& app, MainWindow& mainWindow) {
    auto* window =
        mainWindow.findChild<FindDatesWindow*>("frmFindDates", Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new FindDatesWindow(app, &mainWindow);
        window->setYear(mainWindow.selCal()->selectedDate().year());
        QObject::connect(window, &FindDatesWindow::dayPicked, &mainWindow, &MainWindow::pickDay);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace crepusk
