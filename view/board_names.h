// The words a screen reader hears for the board: a ball's colour and a cell's place.
#pragma once

#include "engine/tmyimage.h"

#include <QString>

namespace board_names {

constexpr int columns = board_side;

// "red", "light blue", "joker"; empty for no ball.
QString colour(int kind);
// "row 3, column 4" for cell 21.
QString place(int cell);

}  // namespace board_names
