// A board cell or a preview slot as a screen reader finds it.
#include "view/sprite_accessible.h"

#include "engine/tmyimage.h"
#include "view/board_accessibility.h"
#include "view/board_names.h"

namespace {

// Decides what a sprite is by searching the global sprite arrays for its object, afresh on each
// call. The index found there selects the role, name, state and parent, with names and selection
// read from the board accessibility. A sprite in neither array is treated as a plain graphic, and
// -1 marks that case throughout.
int board_index(const QObject* object)
{
    for (int cell = 0; cell < board_cells; ++cell)
        if (cells[cell] == object) return cell;
    return -1;
}

int preview_index(const QObject* object)
{
    for (int slot = 0; slot < preview_slots; ++slot)
        if (preview_cells[slot] == object) return slot;
    return -1;
}

}  // namespace

SpriteAccessible::SpriteAccessible(QWidget* sprite) : QAccessibleWidget(sprite, QAccessible::ListItem) {}

QAccessible::Role SpriteAccessible::role() const
{
    // A list item, not a table cell: a screen reader reads a table's whole row at every step up
    // or down, where the player wants the one cell the cursor is on.
    if (board_index(object()) >= 0) return QAccessible::ListItem;
    if (preview_index(object()) >= 0) return QAccessible::StaticText;
    return QAccessible::Graphic;
}

QString SpriteAccessible::text(QAccessible::Text t) const
{
    BoardAccessibility* board = BoardAccessibility::of(object());
    // Only the name is replaced; descriptions and other texts stay the widget's own, as does
    // everything when there is no board accessibility.
    if (t != QAccessible::Name || board == nullptr) return QAccessibleWidget::text(t);
    const int cell = board_index(object());
    if (cell >= 0) return board->cell_name(cell);
    const int slot = preview_index(object());
    if (slot >= 0) return board->preview_name(slot);
    return QString();
}

QAccessible::State SpriteAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const int cell = board_index(object());
    BoardAccessibility* board = BoardAccessibility::of(object());
    // Preview sprites keep the plain widget state: they can be neither focused nor selected
    // through the board.
    if (cell < 0 || board == nullptr) return s;
    s.focusable = true;
    // Focus follows the keyboard cursor, not Qt's widget focus. While the cursor is hidden the
    // focus cell is -1, which matches no cell.
    s.focused = board->focus_cell() == cell;
    s.selectable = true;
    s.selected = board->is_selected(cell);
    return s;
}

QAccessibleInterface* SpriteAccessible::parent() const
{
    BoardAccessibility* board = BoardAccessibility::of(object());
    // The widget's real parent is the client area, but the grid lists the cells as its children,
    // so walking up must reach the grid. `table()` relies on this too.
    if (board != nullptr && board_index(object()) >= 0)
        return QAccessible::queryAccessibleInterface(board->board_object());
    return QAccessibleWidget::parent();
}

void* SpriteAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Board cells alone offer row and column; a preview sprite falls through to the widget's
    // interfaces.
    if (t == QAccessible::TableCellInterface && board_index(object()) >= 0)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

bool SpriteAccessible::isSelected() const
{
    BoardAccessibility* board = BoardAccessibility::of(object());
    // Asks the same source as `state()`, so both report one selection.
    return board != nullptr && board->is_selected(board_index(object()));
}

// Counts from 0, unlike the spoken place: cell 21 is column 3 here and row 2 below.
// `interface_cast` offers these only for board cells, where the index is 0 to 80.
int SpriteAccessible::columnIndex() const { return board_index(object()) % board_names::columns; }

int SpriteAccessible::rowIndex() const { return board_index(object()) / board_names::columns; }
