// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/day_window.h"
#include "app/save_dialog.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cmath>

#include "app/app_icon.h"
#include "app/crepusk.h"
#include "app/current_place.h"
#include "app/year_chart_window.h"
#include "chart/compass_text.h"
#include "platform/date_convert.h"
#include "platform/export_file.h"
#include "tables/table_text.h"
#include "tables/track_writer.h"
#include "ui/day_chart_view.h"

namespace crepusk {

namespace {

// Default chooser, installed by the constructor and replaceable through setSavePathChooser; it
// offers PNG and SVG, and chosenFilter comes in holding the suggested filter and goes out holding
// the one picked.
QString askSavePath(QWidget* parent, const QString& suggestedPath, QString* chosenFilter) {
    return askSaveFile(parent, DayWindow::tr("Save Picture"), suggestedPath,
                       {kPngFilter, kSvgFilter}, chosenFilter);
}

// Compares every place field that goes into the chart, including sky, so a change to any of them
// makes refresh build a new chart.
bool samePlace(const TablePlace& a, const TablePlace& b) {
    return a.name == b.name && a.longitude == b.longitude && a.latitude == b.latitude &&
           a.zoneEntry == b.zoneEntry && a.dst == b.dst && a.rule == b.rule && a.sky == b.sky;
}

// Two decimals, as in every number of the position line.
QString number(double value) {
    return QString::fromStdString(fixedText(value, 2));
}

QString point(double azimuth) {
    return compassPointText(azimuth);
}

QString hint() {
    return DayWindow::tr(
        "Point at the day, or use Left and Right to move by ten minutes (with Shift by an "
        "hour).");
}

}  // namespace

// The minute is rounded to a whole minute before it is turned into seconds after the chart's
// start. For example, minute 90.4 rounds to 90, so the moment is startUtc + 5400. The sun and the
// moon are placed at that same moment.
QString dayPositionLine(const TablePlace& place, const DayChart& chart, double minute,
                        ClockStyle clock) {
    const std::int64_t utc =
        chart.timeline.startUtc + static_cast<std::int64_t>(std::lround(minute)) * 60;
    const TrackRow sun =
        positionRow(place, utc, {Body::Sun, 10, chart.objectHeight, chart.standardTime});
    const TrackRow moon =
        positionRow(place, utc, {Body::Moon, 10, chart.objectHeight, chart.standardTime});
    // The UTC offset comes from the sun's row. Both rows are for one instant, so it holds for the
    // whole line.
    const QString time =
        QString("%1 (%2)").arg(clockText(chartClockMinute(chart, utc), clock),
                               QString::fromStdString(utcOffsetText(sun.utcOffsetMinutes)));
    // Without a shadow value, for instance with the sun down, the line reads "none" in place of a
    // length.
    const QString shadow =
        sun.shadow ? DayWindow::tr("%1 m").arg(number(*sun.shadow)) : DayWindow::tr("none");
    //: %1 the time; the sun's altitude %2 (with refraction), azimuth %3, compass
    //: point %4, the shadow of a 1 m object %5; the moon's altitude %6, azimuth %7,
    //: compass point %8.
    return DayWindow::tr(
               "%1: sun altitude %2\u00b0, azimuth %3\u00b0 %4, shadow of 1 m %5; "
               "moon altitude %6\u00b0, azimuth %7\u00b0 %8")
        .arg(time, number(sun.position.altitude), number(sun.position.azimuth),
             point(sun.position.azimuth), shadow, number(moon.position.altitude),
             number(moon.position.azimuth), point(moon.position.azimuth));
}

// m_lastView starts at the altitude picture, so Save Picture has a target before anything has been
// pointed at.
DayWindow::DayWindow(Crepusk& app, QCalendarWidget& calendar, QWidget* parent)
    : QWidget(parent, Qt::Window), m_app(app), m_calendar(calendar), m_chooser(askSavePath) {
    setObjectName("frmDay");
    setWindowIcon(appIcon());
    // With this off, closing only hides the window, and a later show draws it again through
    // showEvent.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_chartDayAltitude = new DayChartView(DayPicture::Altitude, this);
    m_chartDayPath = new DayChartView(DayPicture::Path, this);
    m_lastView = m_chartDayAltitude;
    m_lblDayPosition = new QLabel(hint(), this);
    m_lblDayPosition->setObjectName("lblDayPosition");
    m_lblDayPosition->setAccessibleName(tr("Position"));
    m_lblDayPosition->setWordWrap(true);
    m_lblDayPosition->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cmdSaveDayPicture = new QPushButton(tr("Save Picture..."), this);
    m_cmdSaveDayPicture->setObjectName("cmdSaveDayPicture");

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(m_chartDayAltitude, 3);
    pictures->addWidget(m_chartDayPath, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lblDayPosition, 1);
    bottom->addWidget(m_cmdSaveDayPicture, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures, 1);
    layout->addLayout(bottom);

    // Both pictures feed one slot. It mirrors the minute onto the other picture and rewrites the
    // line.
    for (DayChartView* view : {m_chartDayAltitude, m_chartDayPath}) {
        connect(view, &DayChartView::cursorChanged, this, &DayWindow::onChartDayCursorChanged);
    }
    connect(m_cmdSaveDayPicture, &QPushButton::clicked, this,
            &DayWindow::onCmdSaveDayPictureClicked);
    connect(&m_app, &Crepusk::timesShown, this, &DayWindow::onAppTimesShown);
    connect(&m_calendar, &QCalendarWidget::selectionChanged, this,
            &DayWindow::onSelCalSelectionChanged);

    // The save folder starts at the user's Pictures folder. It falls back to home when that
    // location is unknown or does not exist.
    m_lastFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (m_lastFolder.isEmpty() || !QDir(m_lastFolder).exists()) m_lastFolder = QDir::homePath();
    // The size is counted in text lines, 68 by 30, so the window scales with the font.
    const int line = fontMetrics().height();
    resize(line * 68, line * 30);
}

// The place is rebuilt from the location form on every call. The rest is skipped when a chart
// exists and the day, the place and the clock all match what it was made for. On the app's today
// the current time goes to dayChart, so the chart can mark the present moment.
void DayWindow::refresh() {
    const CivilDate date = toCivil(m_calendar.selectedDate());
    const AppState& state = m_app.state();
    const TablePlace place = tablePlace(*m_app.ensureLocationForm(), state.CurCity,
                                        state.ZoneRule.get(), state.PreciseTimes);
    // Checking m_chart first makes the very first call always build, whatever the stored fields
    // hold.
    if (m_chart && date == m_date && samePlace(place, m_place) && state.Clock == m_clock) return;
    m_date = date;
    m_place = place;
    m_clock = state.Clock;
    const bool today = m_app.today() == m_calendar.selectedDate();
    DayChart made = dayChart(
        place, date, today ? std::optional(QDateTime::currentSecsSinceEpoch()) : std::nullopt);
    made.clock = pictureClock(state.Clock);
    // One immutable chart is shared by both views and the window. Replacing m_chart does not pull
    // it from under a view that still holds it.
    auto chart = std::make_shared<const DayChart>(std::move(made));
    m_chart = chart;
    //: The Day window's title; %1 the place and the day.
    setWindowTitle(tr("Day: %1").arg(QString::fromStdString(chart->title)));
    const QString summary = daySummaryText(*chart);
    for (DayChartView* view : {m_chartDayAltitude, m_chartDayPath}) {
        view->setAccessibleDescription(summary);
        view->setChart(chart);
    }
    // The hint comes back only when neither picture has a cursor. Otherwise the line keeps its
    // position text.
    if (!m_chartDayAltitude->cursor() && !m_chartDayPath->cursor()) {
        m_lblDayPosition->setText(hint());
    }
}

// Refreshes before showing, because both the calendar and times signals are ignored while the
// window is hidden.
void DayWindow::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void DayWindow::onAppTimesShown() {
    if (!isVisible()) return;
    refresh();
    // The clock may have changed with the day and the place unchanged.
    if (m_chart && m_lastView && m_lastView->cursor()) {
        m_lblDayPosition->setText(
            dayPositionLine(m_place, *m_chart, *m_lastView->cursor(), positionClock()));
    }
}

ClockStyle DayWindow::positionClock() const {
    // The classic clock keeps this window's 24-hour times, as it has always shown them.
    const ClockStyle clock = m_app.state().Clock;
    return clock == ClockStyle::Classic ? ClockStyle::TwentyFour : clock;
}

void DayWindow::onSelCalSelectionChanged() {
    if (isVisible()) refresh();
}

// sender() is null on a direct call, and then nothing is mirrored. The blocker keeps the other
// view's own cursorChanged from coming back into this slot, which would loop between the two.
void DayWindow::onChartDayCursorChanged(double minute) {
    auto* from = qobject_cast<DayChartView*>(sender());
    if (from) {
        m_lastView = from;
        // The other picture marks the same minute.
        DayChartView* other = from == m_chartDayAltitude ? m_chartDayPath : m_chartDayAltitude;
        const QSignalBlocker quiet(other);
        other->setCursor(minute);
    }
    if (m_chart) {
        m_lblDayPosition->setText(dayPositionLine(m_place, *m_chart, minute, positionClock()));
    }
}

// The suggested name is the chart title and the picture kind, with every '/' turned into '_' so
// that a title cannot add folders. The picture is drawn at the last view's current size and in the
// palette's colours. A write error goes to the app's notify.
void DayWindow::onCmdSaveDayPictureClicked() {
    if (!m_chart) return;
    const QString kind = m_lastView == m_chartDayAltitude ? tr("altitude") : tr("path");
    const QString suggested = QDir(m_lastFolder)
                                  .filePath(QString("%1 %2")
                                                .arg(QString::fromStdString(m_chart->title), kind)
                                                .replace('/', '_'));
    QString filter = kPngFilter;
    // With no chooser set, or a cancelled dialog, nothing is saved.
    const QString chosen = m_chooser ? m_chooser(this, suggested, &filter) : QString();
    if (chosen.isEmpty()) return;
    const PictureTarget target = pictureTargetFor(chosen, filter);
    // The folder is remembered before writing, so it is kept even when the write then fails.
    m_lastFolder = QFileInfo(target.path).absolutePath();
    const QByteArray bytes = dayChartPicture(*m_chart, m_lastView->picture(), m_lastView->size(),
                                             target.format, dayChartColours(palette()));
    const QString error =
        writeExportFile(target.path, std::string_view(bytes.constData(), bytes.size()));
    if (!error.isEmpty()) m_app.notify(error);
}

}  // namespace crepusk
