// The keyboard cursor: a frame drawn over one board cell, which the arrow keys move.
#include "view/keyboard_cursor.h"

#include "engine/tmyimage.h"

#include <QPainter>

#include <algorithm>

KeyboardCursor::KeyboardCursor(QWidget* board) : QWidget(board)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QWidget::hide();
}

void KeyboardCursor::show_on(int cell)
{
    if (cell < 0 || cell >= board_cells || cells[cell] == nullptr) return;
    const bool changed = cell != cell_;
    cell_ = cell;
    setGeometry(cells[cell]->geometry());
    // Sprites built after the frame would otherwise cover it.
    raise();
    show();
    if (changed) emit moved(cell_);
}

void KeyboardCursor::step(int rows, int columns)
{
    if (cell_ == hidden) return;
    const int row = std::clamp(cell_ / board_side + rows, 0, board_side - 1);
    const int column = std::clamp(cell_ % board_side + columns, 0, board_side - 1);
    show_on(row * board_side + column);
}

void KeyboardCursor::dismiss()
{
    if (cell_ == hidden) return;
    cell_ = hidden;
    QWidget::hide();
    emit moved(cell_);
}

void KeyboardCursor::paintEvent(QPaintEvent*)
{
    // Dark, light, dark: the frame shows on the light empty tile and on every ball alike.
    QPainter painter(this);
    const QRect outer = rect();
    painter.setPen(Qt::NoPen);
    const struct {
        int inset;
        QColor colour;
    } rings[] = {{0, Qt::black}, {1, Qt::white}, {3, Qt::black}};
    for (const auto& ring : rings) {
        const QRect r = outer.adjusted(ring.inset, ring.inset, -ring.inset, -ring.inset);
        const int thickness = ring.inset == 1 ? 2 : 1;
        painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), ring.colour);
        painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), ring.colour);
        painter.fillRect(QRect(r.left(), r.top(), thickness, r.height()), ring.colour);
        painter.fillRect(QRect(r.right() - thickness + 1, r.top(), thickness, r.height()), ring.colour);
    }
}
