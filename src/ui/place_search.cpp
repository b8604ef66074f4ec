// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/place_search.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace crepusk {

namespace {

// The rows shown: enough to narrow by eye, few enough to fill at each key.
constexpr std::size_t kShownPlaces = 50;

// Joins the name with the state and the country, skipping empty ones, and adds the zone in
// parentheses. A place with an empty state gives "Paris, France  (Europe/Paris)".
QString rowText(const GazetteerRecord& place) {
    QStringList parts{QString::fromStdString(place.name)};
    for (const std::string* part : {&place.state, &place.country}) {
        if (!part->empty()) parts << QString::fromStdString(*part);
    }
    //: A place found: %1 is its name, state and country, %2 its time zone
    //: ("Europe/Paris").
    return QCoreApplication::translate("crepusk::PlaceSearchWindow", "%1  (%2)")
        .arg(parts.join(QStringLiteral(", ")), QString::fromStdString(place.zoneId));
}

}  // namespace

// Lays out the prompt, text box, list and status label from top to bottom. The prompt's buddy
// makes its mnemonic move focus to the text box.
PlaceSearchWindow::PlaceSearchWindow(QWidget* parent, PlaceSearch search)
    : QDialog(parent), m_search(std::move(search)) {
    setObjectName("PlaceSearch");
    setWindowTitle(tr("Find a Place"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("&Name of a town (\"Paris, France\" narrows by country):"), this);
    prompt->setObjectName("PlacePrompt");
    layout->addWidget(prompt);
    m_placeText = new QLineEdit(this);
    m_placeText->setObjectName("PlaceText");
    m_placeText->setAccessibleName(tr("Name of a town"));
    prompt->setBuddy(m_placeText);
    layout->addWidget(m_placeText);
    m_placeList = new QListWidget(this);
    m_placeList->setObjectName("PlaceList");
    m_placeList->setAccessibleName(tr("Places found"));
    m_placeList->setMinimumWidth(420);
    layout->addWidget(m_placeList);
    m_placeStatus = new QLabel(this);
    m_placeStatus->setObjectName("PlaceStatus");
    m_placeStatus->setAccessibleName(tr("Search result"));
    layout->addWidget(m_placeStatus);

    // The filter lets Up and Down move through the list while focus and typing stay in the text
    // box.
    m_placeText->installEventFilter(this);
    connect(m_placeText, &QLineEdit::textChanged, this, &PlaceSearchWindow::onPlaceTextChange);
    connect(m_placeText, &QLineEdit::returnPressed, this, &PlaceSearchWindow::onPlaceListActivate);
    connect(m_placeList, &QListWidget::itemActivated, this,
            &PlaceSearchWindow::onPlaceListActivate);
    // Fills the list and status for the empty text before the first key is typed.
    onPlaceTextChange(QString());
}

void PlaceSearchWindow::onPlaceTextChange(const QString& text) {
    // Blank or whitespace-only text skips the search. Results past kShownPlaces are cut, which
    // keeps the best 50 because the search returns the best first.
    m_places = text.trimmed().isEmpty() ? std::vector<GazetteerRecord>() : m_search(text);
    if (m_places.size() > kShownPlaces) m_places.resize(kShownPlaces);
    m_placeList->clear();
    for (const GazetteerRecord& place : m_places) m_placeList->addItem(rowText(place));
    // Row 0 is made current, so that Enter takes the best match without any move.
    if (!m_places.empty()) m_placeList->setCurrentRow(0);
    fitPlaceListToRows();
    const int found = static_cast<int>(m_places.size());
    // %n selects the plural form that matches found.
    m_placeStatus->setText(text.trimmed().isEmpty() ? tr("Type the name of a town.")
                           : found == 0
                               ? tr("No place has that name.")
                               : tr("%n found; Enter takes the selected one.", nullptr, found));
}

void PlaceSearchWindow::fitPlaceListToRows() {
    // Every row whole: the list widens to its widest row (and the window with
    // it), up to nine tenths of the screen; it never narrows while open.
    const int rows = m_placeList->sizeHintForColumn(0);
    // sizeHintForColumn gives the widest row's width. An empty list gives no positive width, so
    // there is nothing to fit.
    if (rows <= 0) return;
    // Adds both frame edges, room for a vertical scroll bar and two average characters of slack.
    // Rows 380, frame 1, bar 17 and character 7 give 380 + 2 + 17 + 14 = 413.
    const int needed = rows + 2 * m_placeList->frameWidth() +
                       m_placeList->verticalScrollBar()->sizeHint().width() +
                       m_placeList->fontMetrics().averageCharWidth() * 2;
    const QScreen* screen = this->screen();
    // Without a screen the width has no limit.
    const int limit = screen ? screen->availableGeometry().width() * 9 / 10 : needed;
    const int wanted = std::min(needed, limit);
    // The list only widens. A wanted width at or below the current minimum (420 at first) changes
    // nothing.
    if (wanted <= m_placeList->minimumWidth()) return;
    m_placeList->setMinimumWidth(wanted);
    // The window grows to its new size hint only when it is narrower than that hint; a wider
    // window keeps its width.
    const int windowWidth = sizeHint().width();
    if (width() < windowWidth) resize(windowWidth, height());
}

void PlaceSearchWindow::onPlaceListActivate() {
    const int row = m_placeList->currentRow();
    // Ignores activation when no row is current (-1) or the row has no matching place.
    if (row < 0 || static_cast<std::size_t>(row) >= m_places.size()) return;
    // A copy, so that the emitted place does not refer into m_places.
    const GazetteerRecord place = m_places[static_cast<std::size_t>(row)];
    emit placeChosen(place);
    accept();
}

bool PlaceSearchWindow::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down move the list's current row by one and stop at either end. They are consumed, so
    // the text box's cursor stays put. Other keys and events pass on as usual.
    if (watched == m_placeText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int row = m_placeList->currentRow() + (key == Qt::Key_Down ? 1 : -1);
            if (row >= 0 && row < m_placeList->count()) m_placeList->setCurrentRow(row);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace crepusk
