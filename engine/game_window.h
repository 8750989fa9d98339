// What the engine needs of the window it plays in: a client area and the two game-end steps.
#pragma once

class QWidget;

// The main window implements this, so the engine can end a game without knowing the
// dialogs that the window shows for it.
class GameWindow {
public:
    virtual ~GameWindow() = default;
    virtual QWidget* client_area() = 0;
    virtual void enter_highscore() = 0;
    virtual void show_game_over() = 0;
};
