// The board as a screen reader finds it: a grid of 9 rows and 9 columns of cells.
#include "view/board_grid_accessible.h"

#include "engine/tmyimage.h"
#include "view/board_accessibility.h"
#include "view/board_names.h"

#include <QCoreApplication>

namespace {

// Presents the global `cells` array both as a flat list and as a table. Cell `row * columns +
// column` is the one index behind both views, so `child` and `cellAt` reach the same sprite, and
// both pass through this helper, which turns a sprite not yet built into a null interface.
// Selection is not held here but asked of the board accessibility on each call.
QAccessibleInterface* grid_item(QObject* object)
{
    return object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

}  // namespace

QString BoardGridAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? QCoreApplication::translate("BoardAccessibility", "Board") : QString();
}

QRect BoardGridAccessible::rect() const
{
    // The first and last cells are opposite corners, so their union covers the board: (0, 50) and
    // (320, 370), each 40 square, give 360 by 360.
    if (cells[0] == nullptr || cells[board_cells - 1] == nullptr) return {};
    return on_screen(cells[0]->geometry().united(cells[board_cells - 1]->geometry()));
}

int BoardGridAccessible::childCount() const { return board_cells; }

QAccessibleInterface* BoardGridAccessible::child(int index) const
{
    return index >= 0 && index < board_cells ? grid_item(cells[index]) : nullptr;
}

int BoardGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) return -1;
    for (int cell = 0; cell < board_cells; ++cell)
        if (cells[cell] == child->object()) return cell;
    return -1;
}

QAccessibleInterface* BoardGridAccessible::childAt(int x, int y) const
{
    // `x` and `y` are screen coordinates, as each cell's `rect()` is.
    for (TMyImage* cell : cells) {
        QAccessibleInterface* iface = grid_item(cell);
        if (iface != nullptr && iface->rect().contains(x, y)) return iface;
    }
    return nullptr;
}

void* BoardGridAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast matters: the table is a second base class, so its address within the object differs
    // from `this`, and a plain `void*` to `this` would be misread by the caller.
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return PartAccessible::interface_cast(t);
}

QString BoardGridAccessible::columnDescription(int column) const
{
    return QCoreApplication::translate("BoardAccessibility", "column %1").arg(column + 1);
}

QString BoardGridAccessible::rowDescription(int row) const
{
    return QCoreApplication::translate("BoardAccessibility", "row %1").arg(row + 1);
}

int BoardGridAccessible::columnCount() const { return board_names::columns; }

int BoardGridAccessible::rowCount() const { return board_cells / board_names::columns; }

QAccessibleInterface* BoardGridAccessible::cellAt(int row, int column) const
{
    // The column needs its own test: row 0, column 9 would otherwise land on cell 9, the start of
    // the next row.
    if (row < 0 || row >= rowCount() || column < 0 || column >= board_names::columns) return nullptr;
    return grid_item(cells[row * board_names::columns + column]);
}

QList<QAccessibleInterface*> BoardGridAccessible::selectedCells() const
{
    BoardAccessibility* b = board();
    QList<QAccessibleInterface*> selected;
    // Without a board accessibility the list stays empty, and `selectedCellCount`, which counts
    // this list, gives 0.
    for (int cell = 0; cell < board_cells; ++cell)
        if (b != nullptr && b->is_selected(cell)) selected.append(grid_item(cells[cell]));
    return selected;
}
