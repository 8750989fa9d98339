// A board of real sprites on a shown window, built as the game builds it, for the benchmarks that act on cells.
#include "bench_board.h"

#include "engine/board_text.h"
#include "measure.h"

#include <stdexcept>

BenchBoard::BenchBoard()
{
    window_.resize(360, 410);
    window_.show();
    engine_ = std::make_unique<Spielklasse>(&window_, 9, 9);
    create_board_sprites(&window_, engine_.get());
    create_preview_sprites(&window_, engine_.get());
    paint_pending();
}

BenchBoard::~BenchBoard() { engine_.reset(); }

void BenchBoard::board(const std::string& text)
{
    if (!set_board(*engine_, text)) throw std::invalid_argument("not a board: " + text);
    paint_pending();
}
