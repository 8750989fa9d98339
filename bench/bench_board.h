// A board of real sprites on a shown window, built as the game builds it, for the benchmarks that act on cells.
#pragma once

#include "engine/spielklasse.h"
#include "fixtures/game_board.h"

#include <memory>
#include <string>

class BenchBoard {
public:
    BenchBoard();
    ~BenchBoard();
    BenchBoard(const BenchBoard&) = delete;
    BenchBoard& operator=(const BenchBoard&) = delete;

    Spielklasse& game() { return *engine_; }
    TestWindow& window() { return window_; }
    // Sets every cell from the board's one-line text form and paints the result.
    void board(const std::string& text);

private:
    TestWindow window_;
    std::unique_ptr<Spielklasse> engine_;
};
