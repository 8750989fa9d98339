// The main window: menu, timers, the board and the game-end steps that the engine asks for.
#pragma once

#include "engine/game_window.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class TForm1;
}

class BoardAccessibility;
class KeyboardCursor;
class Spielklasse;
class TDlg;
class TTimer;

class TForm1 : public QMainWindow, public GameWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner);
    ~TForm1() override;

    // The creation handler: builds the engine, the dialogs it needs and the first game.
    void init();
    void FormCreate() { init(); }

    // Tick handlers.
    void move();
    void highlight_selected();

    // Menu handlers.
    void reset();
    void HighsClick();
    void RulesClick();
    void AboutClick();
    void exit();

    // Game end, for the engine.
    QWidget* client_area() override;
    void enter_highscore() override;
    void show_game_over() override;

    TTimer* movetimer = nullptr;
    TTimer* highlighttimer = nullptr;
    TDlg* game_over_dialog = nullptr;
    Spielklasse* engine = nullptr;
    // What a screen reader reads of the board; built with the first game, gone before the engine.
    BoardAccessibility* accessibility = nullptr;
    // The frame that the arrow keys move over the board; hidden until the first arrow key.
    KeyboardCursor* keyboard_cursor = nullptr;

    // Set once `init` has built the whole board; ticks and New Game act only on a whole board.
    bool board_ready() const { return board_ready_; }

private:
    std::unique_ptr<Ui::TForm1> ui;
    bool board_ready_ = false;
};

extern TForm1* Form1;
