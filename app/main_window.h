// The main window: menu, timers, the board, the score counter and the game-end steps that the engine asks for.
#pragma once

#include "engine/game_window.h"

#include <QColor>
#include <QMainWindow>
#include <QPalette>

#include <memory>

namespace Ui {
class TForm1;
}

class BoardAccessibility;
class KeyboardCursor;
class Spielklasse;
class TDlg;
class TTimer;
class lcd;

class TForm1 : public QMainWindow, public GameWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner);
    ~TForm1() override;

    // The creation handler: builds the engine, the dialogs it needs and the first game. An
    // error that leaves the board unbuilt propagates, since there is nothing to play on.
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

    // The score and the game end, for the engine.
    void show_score(int score) override;
    void enter_highscore() override;
    void show_game_over() override;

    // The timers and the game-over dialog are this window's children.
    TTimer* movetimer = nullptr;
    TTimer* highlighttimer = nullptr;
    TDlg* game_over_dialog = nullptr;
    std::unique_ptr<Spielklasse> engine;
    // Members go before the window's children, so the counter deletes its digit pictures
    // while they still stand.
    std::unique_ptr<lcd> score_counter;
    // What a screen reader reads of the board; built with the first game, gone before the
    // counter and the engine that it reads.
    std::unique_ptr<BoardAccessibility> accessibility;
    // The frame that the arrow keys move over the board; hidden until the first arrow key.
    KeyboardCursor* keyboard_cursor = nullptr;

    // Set once `init` has built the whole board; ticks and New Game act only on a whole board.
    bool board_ready() const { return board_ready_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void show_label_in_theme();

    std::unique_ptr<Ui::TForm1> ui;
    bool board_ready_ = false;
    // Set by Quit and the close button: a game end still under way opens no more windows.
    bool closing_ = false;
};

extern TForm1* Form1;

// The colour of "Next Balls:" on a window with this palette.
QColor next_balls_colour(const QPalette& window_palette);
