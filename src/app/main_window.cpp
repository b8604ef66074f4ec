// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>
#include <functional>

#include "app/app_icon.h"
#include "app/calcs.h"
#include "app/calendar_menu.h"
#include "app/crepusk.h"
#include "app/day_tooltip.h"
#include "app/main_menu.h"
#include "ui/calendar_day_tips.h"
#include "ui/caption_fit.h"
#include "ui/fonts.h"
#include "ui/location_form.h"
#include "ui/phase_calendar.h"
#include "ui/twips.h"
#include "ui/wrapping_button.h"

namespace crepusk {

namespace {

QLineEdit* resultBox(QWidget* parent, const char* name, const QString& accessibleName,
                     const QRect& rect, const QColor& colour, double pointSize) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setGeometry(rect);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    box->setFont(resultFont(pointSize));
    // The light base the red and blue were chosen for, under a dark desktop too.
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 255));
    // (The sunset's red is the window's own pure red, 4:1 on this white.)
    pal.setColor(QPalette::Text, colour);
    box->setPalette(pal);
    return box;
}

}  // namespace

MainWindow::MainWindow(Crepusk& app) : m_app(app) {
    setObjectName("frmCal");
    setWindowTitle("Crepusk");
    setWindowIcon(appIcon());
    // The client area keeps the size the window always had; the menu bar
    // lies above it, outside, and the window grows by its height.
    const QSize clientSize(twipsToPixels(4590), twipsToPixels(4305));
    auto* client = new QWidget(this);
    client->setObjectName("frmCalClient");
    client->setMinimumSize(clientSize);
    setCentralWidget(client);

    m_selCal = new PhaseCalendar(client);
    m_selCal->setObjectName("selCal");
    m_selCal->setAccessibleName(tr("Calendar"));
    m_selCal->setGeometry(twipsRect(0, 0, 4575, 3255));
    // A day is picked by a change of the selection (keys, or a click on
    // another day) and by a click on the day already selected, which changes
    // nothing: the click runs the pick only when the selection stayed.
    connect(m_selCal, &QCalendarWidget::selectionChanged, this,
            &MainWindow::onSelCalSelectionChanged);
    connect(m_selCal, &QCalendarWidget::clicked, this, &MainWindow::onSelCalClicked);
    if (auto* days = m_selCal->findChild<QAbstractItemView*>()) {
        days->viewport()->installEventFilter(this);
    }
    new CalendarDayTips(*m_selCal, std::bind_front(&MainWindow::onSelCalDayToolTip, this));
    m_calendarMenu = new CalendarMenu(m_app, *m_selCal);

    m_txtCrepusk = resultBox(client, "txtCrepusk", tr("Sunset time"),
                             twipsRect(1200, 3240, 1695, 525), QColor(255, 0, 0), 15.75);

    m_cmdLocation =
        new WrappingButton(tr("Change Location"), WrappingButton::Wrap::AtBlanks, client);
    m_cmdLocation->setObjectName("cmdLocation");
    m_cmdLocation->setGeometry(twipsRect(3240, 3240, 1215, 495));
    fitCaption(m_cmdLocation);
    connect(m_cmdLocation, &QPushButton::clicked, this, &MainWindow::onCmdLocationClick);

    m_txtLocation = resultBox(client, "txtLocation", tr("Current city"),
                              twipsRect(120, 3840, 4335, 375), QColor(0, 0, 255), 9.75);

    m_cmdAbout = new QPushButton(client);
    m_cmdAbout->setObjectName("cmdAbout");
    //: The button that opens the About box.
    m_cmdAbout->setAccessibleName(tr("About"));
    m_cmdAbout->setToolTip(tr("Goto About"));
    m_cmdAbout->setGeometry(twipsRect(120, 3240, 495, 495));
    m_cmdAbout->setIcon(windowIcon());
    m_cmdAbout->setIconSize(QSize(24, 24));
    QPalette pal = m_cmdAbout->palette();
    pal.setColor(QPalette::Button, QColor(128, 128, 128));
    m_cmdAbout->setPalette(pal);
    m_cmdAbout->setAutoFillBackground(true);
    connect(m_cmdAbout, &QPushButton::clicked, this, &MainWindow::onCmdAboutClick);

    QWidget::setTabOrder(m_selCal, m_txtCrepusk);
    QWidget::setTabOrder(m_txtCrepusk, m_cmdLocation);
    QWidget::setTabOrder(m_cmdLocation, m_txtLocation);
    QWidget::setTabOrder(m_txtLocation, m_cmdAbout);

    m_mainMenu = new MainMenu(m_app, *this, *m_calendarMenu);
    m_calendarMenu->repeat(*this);
    showViewChoices();
    resize(clientSize.width(), clientSize.height() + menuBar()->heightForWidth(clientSize.width()));
}

void MainWindow::showViewChoices() {
    if (m_app.state().PhaseSymbols) {
        m_selCal->setPhaseSource([this](const QDate& day) { return principalPhaseOn(m_app, day); });
    } else {
        m_selCal->setPhaseSource({});
    }
    m_mainMenu->showState();
}

void MainWindow::activateFromDesktop(const QString& action) {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    const char* name = action == "find-place"   ? "actFindPlace"
                       : action == "year-chart" ? "actYearChart"
                                                : nullptr;
    if (QAction* command = name ? m_mainMenu->action(name) : nullptr) {
        if (command->isEnabled()) command->trigger();
    }
}

void MainWindow::pickMonthsAway(int months) {
    pickDay(m_selCal->selectedDate().addMonths(months));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Each press on the days starts a new pick.
    if (event->type() == QEvent::MouseButtonPress) m_pickedSinceLastPress = false;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onSelCalClicked() {
    // A click on another day changed the selection first and was handled then.
    if (m_pickedSinceLastPress) return;
    onSelCalSelectionChanged();
}

void MainWindow::pickDay(const QDate& day) {
    m_pickedSinceLastPress = false;
    m_selCal->setSelectedDate(day);
    if (!m_pickedSinceLastPress) onSelCalSelectionChanged();
}

void MainWindow::onSelCalSelectionChanged() {
    m_pickedSinceLastPress = true;
    AppState& state = m_app.state();
    state.SelDate = m_selCal->selectedDate();
    CheckDST(m_app, state.SelDate);
    ShowTimes(m_app);
}

QCalendarWidget* MainWindow::selCal() const {
    return m_selCal;
}

QString MainWindow::onSelCalDayToolTip(const QDate& day) {
    return dayTooltip(m_app, day);
}

void MainWindow::onCmdLocationClick() {
    showLocation();
}

void MainWindow::showLocation() {
    LocationForm* form = m_app.ensureLocationForm();
    form->show();
    form->raise();
    form->activateWindow();
}

void MainWindow::onCmdAboutClick() {
    m_app.openAbout();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_app.discardLocationForm();
    event->accept();
    emit closed();
}

}  // namespace crepusk
