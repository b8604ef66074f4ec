// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/named_combo_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace crepusk {

namespace {

// Reports the list's accessible name as its name and its current entry as its
// value and as read-only text, which screen readers read out after the name.
class NamedComboAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedComboAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    // Exposes the text interface alongside the widget's own, so that a reader can ask for the
    // current entry as text. Other interface types go to the base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Read-only text: the current entry, without selection or cursor.
    QString text(int startOffset, int endOffset) const override {
        // Takes endOffset - startOffset characters from startOffset; "Paris" with offsets 1 and 3
        // gives "ar".
        return combo()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(combo()->currentText().size()); }
    // The text is read-only, with no cursor and no selection. The setters below do nothing, and
    // the queries report zero or empty.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    // No character lies under any point, since characterRect gives only empty rectangles.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        return {};
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return combo()->accessibleName();
            case QAccessible::Value:
                return combo()->currentText();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    // The popup's list view is the one child, at index 0, and indexOfChild maps it back to 0.
    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == combo()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        // The show-menu action is listed ahead of the base's actions. Both it and press open the
        // popup instead of reaching the base.
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == showMenuAction() || actionName == pressAction()) {
            combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// Only non-editable combo boxes with a non-empty accessible name get this interface. Returning
// nullptr leaves every other object to the other factories and Qt's own interfaces.
QAccessibleInterface* namedComboFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* combo = static_cast<QComboBox*>(object);
    if (combo->accessibleName().isEmpty() || combo->isEditable()) return nullptr;
    return new NamedComboAccessible(combo);
}

}  // namespace

void keepListSelectionOnCurrentEntry(QComboBox* combo) {
    // Makes the entry at index the popup's only selected one, replacing any earlier selection. It
    // does nothing while the view or its selection model is missing.
    const auto select = [combo](int index) {
        QAbstractItemView* view = combo->view();
        if (!view || !view->selectionModel()) return;
        const QModelIndex entry = combo->model()->index(index, combo->modelColumn());
        view->selectionModel()->select(entry, QItemSelectionModel::ClearAndSelect);
    };
    // The combo is the connection's context, so the connection ends with it. No signal fires for
    // the entry already current, hence the direct call below.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, select);
    select(combo->currentIndex());
}

void installNamedComboAccessible() {
    // A function-local static is initialised once, so the factory is installed only on the first
    // call, even when several threads call at once.
    static const bool installed = [] {
        QAccessible::installFactory(namedComboFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace crepusk
