// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A simple combo box: an editable text line above a list that is always open.
// Picking an entry, by the user or by code, puts it into the text line and
// emits picked() at once, before the picking call returns.

#include <QWidget>

class QLineEdit;
class QListWidget;

namespace crepusk {

class SimpleCombo final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimpleCombo)
public:
    explicit SimpleCombo(QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QListWidget* listWidget() const { return m_list; }

    QString text() const;
    void setText(const QString& text);

    void addItem(const QString& text);
    void clear();  // removes the entries; the text line keeps its text
    int count() const;

    // Selected list position, or -1 when no entry is selected.
    int currentRow() const;
    // Selects position row and emits picked(), even when row was already selected.
    void selectRow(int row);

signals:
    void picked();

private:
    void onListCurrentRowChanged(int row);

    QLineEdit* m_edit;
    QListWidget* m_list;
    bool m_selecting = false;
};

}  // namespace crepusk
