// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/year_chart_window.h"
#include "app/save_dialog.h"
#include "app/sunset_state.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/app_icon.h"
#include "app/crepusk.h"
#include "app/current_place.h"
#include "app/main_window.h"
#include "platform/date_convert.h"
#include "platform/export_file.h"
#include "sky/sun_event.h"
#include "tables/table_text.h"
#include "ui/year_chart_view.h"

namespace crepusk {

namespace {

// This is the default chooser. The PNG filter comes first, and chosenFilter receives the filter
// the user picked.
QString askSavePath(QWidget* parent, const QString& suggestedPath, QString* chosenFilter) {
    return askSaveFile(parent, YearChartWindow::tr("Save Picture"), suggestedPath,
                       {kPngFilter, kSvgFilter}, chosenFilter);
}

// Every field is compared, so any change of name, position, zone, daylight saving, rule or sky
// makes refresh draw again.
bool samePlace(const TablePlace& a, const TablePlace& b) {
    return a.name == b.name && a.longitude == b.longitude && a.latitude == b.latitude &&
           a.zoneEntry == b.zoneEntry && a.dst == b.dst && a.rule == b.rule && a.sky == b.sky;
}

QString hint() {
    return YearChartWindow::tr(
        "Point at a day, or use the arrow keys; a click or Enter picks it in the calendar.");
}

}  // namespace

// For example, "chart.PNG" is kept as PNG; "chart" with the SVG filter becomes "chart.svg"; and
// "chart.jpg" with the PNG filter becomes "chart.jpg.png".
PictureTarget pictureTargetFor(const QString& chosenPath, const QString& chosenFilter) {
    const QString suffix = QFileInfo(chosenPath).suffix().toLower();
    if (suffix == "png") return {chosenPath, PictureFormat::Png};
    if (suffix == "svg") return {chosenPath, PictureFormat::Svg};
    if (chosenFilter == kSvgFilter) return {chosenPath + ".svg", PictureFormat::Svg};
    return {chosenPath + ".png", PictureFormat::Png};
}

QString chartDayLine(const YearChart& chart, int index, ClockStyle clock) {
    const auto eventText = [clock](const RowEvent& event) {
        return eventClockText(SunEvent{event.kind, event.minuteOfDay}, clock);
    };
    // index must be within chart.rows, because at() throws otherwise.
    const DayRow& row = chart.rows.at(static_cast<std::size_t>(index));
    const QString weekday = QLocale().dayName(toQDate(row.date).dayOfWeek());
    const QString date = chartDateText(chart, index);
    const QString sunrise = eventText(row.sunrise);
    const QString sunset = eventText(row.sunset);
    if (row.sunrise.kind == EventKind::Time && row.sunset.kind == EventKind::Time) {
        // When dayLengthText gives no length, control falls through to the plain line at the end.
        if (const std::optional<std::string> length = dayLengthText(row)) {
            //: %1 the weekday, %2 the date, %3 and %4 the times, %5 the day's length.
            return YearChartWindow::tr("%1 %2: sunrise %3, sunset %4, day length %5")
                .arg(weekday, date, sunrise, sunset, QString::fromStdString(*length));
        }
    } else {
        // Only one event can be a time on this branch, and the other's kind picks the sentence.
        // For example, a sunrise of "none" on a day the sun stays up gives "The sun is up all
        // day". A kind with no sentence falls through to the plain line.
        const QString state =
            sunStateText(row.sunrise.kind == EventKind::Time ? row.sunset.kind : row.sunrise.kind);
        if (!state.isEmpty()) {
            //: %1 the weekday, %2 the date, %3 and %4 the times (or "none"), %5 a
            //: sentence such as "The sun is up all day".
            return YearChartWindow::tr("%1 %2: sunrise %3, sunset %4. %5")
                .arg(weekday, date, sunrise, sunset, state);
        }
    }
    //: %1 the weekday, %2 the date, %3 and %4 the times.
    return YearChartWindow::tr("%1 %2: sunrise %3, sunset %4").arg(weekday, date, sunrise, sunset);
}

YearChartWindow::YearChartWindow(Crepusk& app, QCalendarWidget& calendar, QWidget* parent)
    : QWidget(parent, Qt::Window), m_app(app), m_calendar(calendar), m_chooser(askSavePath) {
    setObjectName("frmYearChart");
    setWindowIcon(appIcon());
    // Closing only hides the window, so the object lives on with its cached year, place and clock,
    // and the last folder is kept for the next opening.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_chartYear = new YearChartView(this);
    m_lblChartDay = new QLabel(hint(), this);
    m_lblChartDay->setObjectName("lblChartDay");
    m_lblChartDay->setAccessibleName(tr("Day"));
    m_lblChartDay->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cmdSavePicture = new QPushButton(tr("Save Picture..."), this);
    m_cmdSavePicture->setObjectName("cmdSavePicture");

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lblChartDay, 1);
    bottom->addWidget(m_cmdSavePicture);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chartYear, 1);
    layout->addLayout(bottom);

    connect(m_chartYear, &YearChartView::currentDayChanged, this,
            &YearChartWindow::onChartYearCurrentDayChanged);
    connect(m_chartYear, &YearChartView::dayPicked, this, &YearChartWindow::onChartYearDayPicked);
    connect(m_cmdSavePicture, &QPushButton::clicked, this,
            &YearChartWindow::onCmdSavePictureClicked);
    connect(&m_app, &Crepusk::timesShown, this, &YearChartWindow::onAppTimesShown);
    connect(&m_calendar, &QCalendarWidget::currentPageChanged, this,
            &YearChartWindow::onSelCalCurrentPageChanged);

    // The save dialog starts in the Pictures folder, or in the home folder when there is none or
    // it does not exist.
    m_lastFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (m_lastFolder.isEmpty() || !QDir(m_lastFolder).exists()) m_lastFolder = QDir::homePath();
    resize(1000, 680);
}

void YearChartWindow::refresh() {
    const int year = m_calendar.yearShown();
    const AppState& state = m_app.state();
    const TablePlace place = tablePlace(*m_app.ensureLocationForm(), state.CurCity,
                                        state.ZoneRule.get(), state.PreciseTimes);
    // The method reaches this comparison through PreciseTimes in tablePlace. The chart is rebuilt
    // only when the year, the place or the clock differs from what was last drawn.
    if (year == m_year && samePlace(place, m_place) && state.Clock == m_clock) return;
    m_year = year;
    m_place = place;
    m_clock = state.Clock;
    YearChart chart = yearChart(place, year, toCivil(m_app.today()));
    chart.clock = pictureClock(state.Clock);
    //: %1 is the place and the year ("Amsterdam, Netherlands, 2026").
    setWindowTitle(tr("Year Chart: %1").arg(QString::fromStdString(chart.title)));
    // The description is taken before setChart, because the chart is moved into the view after
    // this.
    m_chartYear->setAccessibleDescription(yearSummaryText(chart));
    m_chartYear->setChart(std::move(chart));
    // The label is reset only when no day is current; otherwise it keeps its old text, and
    // onAppTimesShown writes it again.
    if (m_chartYear->currentDay() < 0) m_lblChartDay->setText(hint());
}

// The slots skip refresh while the window is hidden, so a change made meanwhile is picked up here,
// before the window is painted.
void YearChartWindow::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void YearChartWindow::onAppTimesShown() {
    if (!isVisible()) return;
    refresh();
    // The clock may have changed with the place unchanged.
    onChartYearCurrentDayChanged(m_chartYear->currentDay());
}

void YearChartWindow::onSelCalCurrentPageChanged() {
    if (isVisible()) refresh();
}

void YearChartWindow::onChartYearCurrentDayChanged(int index) {
    m_lblChartDay->setText(
        index < 0 ? hint() : chartDayLine(m_chartYear->chart(), index, m_app.state().Clock));
}

void YearChartWindow::onChartYearDayPicked(int index) {
    if (MainWindow* main = m_app.mainWindow()) {
        // The index from the view is turned back into the row's date. Nothing happens when there
        // is no main window.
        main->pickDay(toQDate(m_chartYear->chart().rows.at(static_cast<std::size_t>(index)).date));
    }
}

void YearChartWindow::onCmdSavePictureClicked() {
    // The chart's title is turned into a file name, with each '/' replaced by '_' so that it is
    // not read as a folder separator.
    const QString suggested =
        QDir(m_lastFolder)
            .filePath(QString::fromStdString(m_chartYear->chart().title).replace('/', '_'));
    QString filter = kPngFilter;
    const QString chosen = m_chooser ? m_chooser(this, suggested, &filter) : QString();
    // An empty answer, from a cancelled dialog or a missing chooser, saves nothing.
    if (chosen.isEmpty()) return;
    const PictureTarget target = pictureTargetFor(chosen, filter);
    m_lastFolder = QFileInfo(target.path).absolutePath();
    // The picture is painted at the view's current size in pixels, so the file matches what is on
    // screen.
    const QByteArray bytes = chartPicture(m_chartYear->chart(), m_chartYear->size(), target.format);
    const QString error =
        writeExportFile(target.path, std::string_view(bytes.constData(), bytes.size()));
    // A non-empty error text is passed on to the user through the app.
    if (!error.isEmpty()) m_app.notify(error);
}

}  // namespace crepusk
