// A board of real sprites on a shown window, built as the game builds it, for the benchmarks that act on cells.
#include "bench_board.h"

#include "fixtures/board_text.h"
#include "measure.h"

#include <stdexcept>

BenchBoard::BenchBoard()
{
    engine_ = build_game_board(window_);
    paint_pending();
}

BenchBoard::~BenchBoard() { engine_.reset(); }

void BenchBoard::board(const std::string& text)
{
    if (!set_board(*engine_, text)) throw std::invalid_argument("not a board: " + text);
    paint_pending();
}
