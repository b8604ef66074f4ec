// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/simple_combo.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace crepusk {

// The list takes the spare height (stretch 1) under the text line, with no margins or spacing.
// Focus given to this widget goes to the text line.
SimpleCombo::SimpleCombo(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_list(new QListWidget(this)) {
    m_edit->setObjectName("CityListText");
    m_list->setObjectName("CityListEntries");
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_list, 1);
    setFocusProxy(m_edit);
    connect(m_list, &QListWidget::currentRowChanged, this, &SimpleCombo::onListCurrentRowChanged);
}

QString SimpleCombo::text() const {
    return m_edit->text();
}

void SimpleCombo::setText(const QString& text) {
    m_edit->setText(text);
}

void SimpleCombo::addItem(const QString& text) {
    m_list->addItem(text);
}

void SimpleCombo::clear() {
    // Blocking the list's signals keeps the clear from reporting a row change, so the text line
    // keeps its text and picked() is not emitted.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
}

int SimpleCombo::count() const {
    return m_list->count();
}

int SimpleCombo::currentRow() const {
    return m_list->currentRow();
}

void SimpleCombo::selectRow(int row) {
    // setCurrentRow on the row already current emits no signal. The handler is therefore called
    // directly, refilling the text and emitting picked(). Selecting -1 again does nothing.
    if (row == m_list->currentRow()) {
        if (row >= 0) onListCurrentRowChanged(row);
        return;
    }
    m_list->setCurrentRow(row);
}

void SimpleCombo::onListCurrentRowChanged(int row) {
    // When no row is current (-1), the text stays and picked() is not emitted.
    if (row < 0) return;
    if (QListWidgetItem* item = m_list->item(row)) m_edit->setText(item->text());
    emit picked();
}

}  // namespace crepusk
