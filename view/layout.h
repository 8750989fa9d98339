// Where everything stands in the main window's client area: the counter, the preview and the board.
#pragma once

#include "engine/tmyimage.h"

namespace layout {

constexpr int client_width = 360;
constexpr int client_height = 410;

// Square sprites in rows of nine from a top-left corner; sprite `index` stands in row index / 9.
struct Grid {
    int left;
    int top;
    int cell_size;
    int columns;

    constexpr int left_of(int index) const { return left + index % columns * cell_size; }
    constexpr int top_of(int index) const { return top + index / columns * cell_size; }
};

// The board fills the width below the counter; the three preview sprites stand at the top right.
constexpr Grid board{0, 50, 40, board_side};
constexpr Grid preview{240, 3, 40, board_side};

// The score counter: four digit pictures side by side at the top left.
struct Counter {
    int left;
    int top;
    int digits;
    int digit_width;
    int digit_height;
};
constexpr Counter counter{3, 3, 4, 30, 45};

}  // namespace layout
