// What the engine needs of the window it plays in: the score to show and the two game-end steps.
#pragma once

// The main window implements this, so the engine can report its score and end a game
// without knowing the counter and the dialogs that the window shows for them.
class GameWindow {
public:
    virtual ~GameWindow() = default;
    // The score has changed: the engine holds the number, the window only shows it.
    virtual void show_score(int score) = 0;
    virtual void enter_highscore() = 0;
    virtual void show_game_over() = 0;
};
