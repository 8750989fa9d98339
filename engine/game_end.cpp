// The end of a game and the start of the next, in one synchronous sequence.
#include "engine/color_value.h"
#include "engine/game_events.h"
#include "engine/game_window.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"

void Spielklasse::new_game()
{
    // While the high-score step is open, a walk that was under way can arrive and fill the
    // board. That second request is dropped: the sequence already running ends this game.
    if (ending_game_) return;
    struct Ending {
        bool& flag;
        explicit Ending(bool& f) : flag(f) { flag = true; }
        ~Ending() { flag = false; }
    } ending(ending_game_);

    if (events != nullptr) events->game_ended(score);
    form->enter_highscore();
    // The count stays the number of balls standing while the game-over window is open; the
    // spawns below start from the emptied board, so a count left at 81 never ends this game again.
    selected = nullptr;
    moving = false;
    route->clear();
    spawned.fill(no_cell);
    spawned_earlier.clear();
    set_score(0);
    form->show_game_over();
    // The count follows the balls that are really gone: when a picture cannot be shown the
    // old balls stay, and the game must still end once they and the new ones fill the board.
    try {
        for (int cell = 0; cell < board_cells; ++cell) set_field(cell, color_value::empty);
    } catch (...) {
        ball_count = standing_balls();
        throw;
    }
    vanishing.clear();
    ball_count = 0;
    for (int i = 0; i < 3; ++i) spawn_ball();
}
