// Where everything stands in the main window's client area: the counter, the preview and the board.
#pragma once

namespace layout {

constexpr int client_width = 360;
constexpr int client_height = 410;

// Board and preview sprites are squares of one cell's size; the board fills the width below the counter.
constexpr int cell_size = 40;
constexpr int board_top = 50;
constexpr int board_columns = 9;

// The three preview sprites stand in a row at the top right.
constexpr int preview_left = 240;
constexpr int preview_top = 3;

// The score counter: four digit pictures at the top left.
constexpr int counter_left = 3;
constexpr int counter_top = 3;
constexpr int counter_digits = 4;
constexpr int digit_width = 30;
constexpr int digit_height = 45;

}  // namespace layout
