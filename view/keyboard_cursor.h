// The keyboard cursor: a frame drawn over one board cell, which the arrow keys move.
#pragma once

#include <QWidget>

// A frame of its own above the sprites, so a cell's value and picture never change under it.
// It lets every mouse event through to the sprite beneath.
class KeyboardCursor : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardCursor(QWidget* board);

    static constexpr int hidden = -1;
    static constexpr int centre_cell = 40;

    // The cell under the frame, or `hidden`.
    int cell() const { return cell_; }

    // Shows the frame on `cell` (0..80).
    void show_on(int cell);
    // Moves the frame by whole rows and columns; at an edge it stays on the edge.
    void step(int rows, int columns);
    void dismiss();

signals:
    // Whenever the frame appears, moves or disappears; `hidden` once it is gone.
    void moved(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cell_ = hidden;
};
