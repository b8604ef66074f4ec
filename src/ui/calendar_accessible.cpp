// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar_accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTableView>

#include "ui/calendar_cells.h"
#include "ui/phase_calendar.h"

namespace crepusk {

namespace {

class DayTableAccessible;

// One cell of the day table: a day, a day name of the header row, or an
// empty week-number cell.
class DayCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A cell holds a guarded pointer to the view, so isValid turns false once the view is gone.
    // Every method that reads the view or the calendar checks isValid first and answers empty when
    // it fails.
    DayCellAccessible(QTableView* view, PhaseCalendar* calendar, int row, int column)
        : m_view(view), m_calendar(calendar), m_row(row), m_column(column) {}

    // The only interface a cell answers for is the table-cell one; any other type gets nullptr.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isValid() const override { return m_view && m_view->model(); }
    // A cell has no QObject of its own. Qt reaches it through the Id under which
    // DayTableAccessible registered it.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is whatever Qt gives for the view; for the calendar's day table, that is the
    // DayTableAccessible that calendarFactory makes.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_view);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Only the Name text is given: the cell's display text joined with the moon phase of its day.
    // The day is found from the cell's centre, so leading and trailing days resolve to their own
    // months.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        const QModelIndex index = m_view->model()->index(m_row, m_column);
        const QString shown = m_view->model()->data(index, Qt::DisplayRole).toString();
        const QRect cell = m_view->visualRect(index);
        const QDate day = calendarDateAt(*m_calendar, cell.center());
        return dayCellAccessibleText(shown, m_calendar->phaseOn(day));
    }
    void setText(QAccessible::Text, const QString&) override {}

    // visualRect is in viewport coordinates, and accessibility clients expect screen coordinates,
    // so the top-left corner is mapped through the viewport and the size kept.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect cell = m_view->visualRect(m_view->model()->index(m_row, m_column));
        return QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // A valid cell is always selectable and focusable. It counts as selected when the selection
    // model holds its index. It counts as focused only when the view has focus and its current
    // index is this cell.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        const QModelIndex index = m_view->model()->index(m_row, m_column);
        state.selectable = true;
        state.focusable = true;
        state.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(index);
        state.focused = m_view->hasFocus() && m_view->currentIndex() == index;
        return state;
    }

    // The table cell interface.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // QPointer becomes null when the view is deleted, and isValid tests exactly that.
    QPointer<QTableView> m_view;
    PhaseCalendar* m_calendar;
    int m_row, m_column;
};

// The day table: its cells are children numbered row by row, as the view
// numbers them in its focus events.
class DayTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // m_calendar is the view's parent PhaseCalendar, handed on to every cell so that it can name
    // the day's phase.
    DayTableAccessible(QTableView* view, PhaseCalendar* calendar)
        : QAccessibleWidget(view, QAccessible::Table), m_calendar(calendar) {}

    // Each cell that cellAt made was registered with QAccessible under an Id. The table deletes
    // all of them by those Ids when it is destroyed.
    ~DayTableAccessible() override {
        for (const QAccessible::Id id : std::as_const(m_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // The table interface is answered here, and every other type is left to QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The children are every model cell, the header row and the week-number column included: a
    // model of 7 rows by 8 columns has 56 children.
    int childCount() const override { return rowCount() * columnCount(); }
    // Child n is row n / columns, column n % columns. With 8 columns, child 19 is row 2, column 3.
    // A negative or too-large index, or a model with no columns, gives nullptr.
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
        return cellAt(index / columns, index % columns);
    }
    // Any child with the Cell role is taken as a DayCellAccessible, the one cell type cellAt
    // makes. Its number is rebuilt as row * columns + column, the inverse of child().
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->role() != QAccessible::Cell) return -1;
        auto* cell = static_cast<const DayCellAccessible*>(child);
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    // x and y are screen coordinates; they are mapped into the viewport before the view is asked
    // which index lies there.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint inView = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(inView);
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = view()->currentIndex();
        return current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
    }

    // The table interface.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Cells are made on demand and cached by child number, so repeated calls for one row and
    // column return the interface with the same Id. m_cells is mutable because this lookup is
    // const. Bounds are checked first, so no cell is made outside the model.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        const int key = row * columnCount() + column;
        auto found = m_cells.constFind(key);
        if (found == m_cells.constEnd()) {
            auto* cell = new DayCellAccessible(view(), m_calendar, row, column);
            found = m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        }
        return QAccessible::accessibleInterface(*found);
    }
    int selectedCellCount() const override {
        return int(view()->selectionModel()->selectedIndexes().size());
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : view()->selectionModel()->selectedIndexes()) {
            cells << cellAt(index.row(), index.column());
        }
        return cells;
    }
    // Whole rows and columns carry no descriptions and no selection. These methods report nothing
    // and refuse every change, leaving selection to single cells.
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return model() ? model()->columnCount() : 0; }
    int rowCount() const override { return model() ? model()->rowCount() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Model changes are not tracked. Cells are keyed only by row and column and read the model
    // afresh on each query.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The wrapped widget is the QTableView passed to the constructor.
    QTableView* view() const { return static_cast<QTableView*>(widget()); }
    QAbstractItemModel* model() const { return view()->model(); }

    PhaseCalendar* m_calendar;
    // Maps each child number to the Id of its registered cell, filled by cellAt.
    mutable QHash<int, QAccessible::Id> m_cells;
};

// Qt asks this factory about objects it needs interfaces for. The factory answers only when
// className is the object's own class and the object is the calendar's inner view, named
// qt_calendar_calendarview, with a PhaseCalendar as its parent. Everything else gets nullptr, so
// Qt's own interfaces apply.
QAccessibleInterface* calendarFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className()) ||
        object->objectName() != QLatin1String("qt_calendar_calendarview")) {
        return nullptr;
    }
    auto* view = qobject_cast<QTableView*>(object);
    auto* calendar = qobject_cast<PhaseCalendar*>(object->parent());
    if (!view || !calendar) return nullptr;
    return new DayTableAccessible(view, calendar);
}

}  // namespace

// The function-local static runs its initialiser once per process, however often this is called,
// so the factory is installed only once.
void installCalendarAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(calendarFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace crepusk
