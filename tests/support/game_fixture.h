// An engine on a real board of sprites in a plain window, with a fixed clock and a fresh working directory.
#pragma once

#include "engine/game_window.h"
#include "engine/spielklasse.h"
#include "working_directory.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// Stands in for the main window: records the game-end steps the engine asks for.
class TestWindow : public QWidget, public GameWindow {
public:
    QWidget* client_area() override { return this; }
    void enter_highscore() override;
    void show_game_over() override;

    int highscore_calls = 0;
    int game_over_calls = 0;
    std::function<void()> during_highscore;
    std::function<void()> during_game_over;
};

class GameFixture : public ::testing::Test {
protected:
    // An empty board with its preview sprites; the clock reads 1000.
    GameFixture();
    ~GameFixture() override;

    Spielklasse& game() { return *engine_; }
    // Sets the board from its one-line text form (see engine/board_text.h).
    void board(const std::string& text);
    int value(int field) const;
    void set_clock_seconds(unsigned seconds);
    // Clicks a board cell with the left button, as the player does.
    void click(int field);
    void click_preview(int slot);
    // One highlight tick: the three animations in their order.
    void highlight_tick();
    int score() const;

    WorkingDirectory dir;
    TestWindow window;

private:
    std::unique_ptr<Spielklasse> engine_;
};

inline const std::string empty_board =
    "........./........./........./........./........./........./........./........./.........";

// A full board without five of a colour in any line: consecutive cells of a row, column or
// diagonal step through the seven colours by 1, 2 or 3, all prime to 7.
inline const std::string no_line_board =
    "rgbylkprg/bylkprgby/lkprgbylk/prgbylkpr/gbylkprgb/ylkprgbyl/kprgbylkp/rgbylkprg/bylkprgby";

// Cell index from row and column.
constexpr int at(int row, int column) { return row * 9 + column; }
