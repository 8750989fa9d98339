// The main window: menu, timers, the board, the score counter and the game-end steps that the engine asks for.
#include "app/main_window.h"

#include "ui_main_window.h"

#include "app/keyboard_play.h"
#include "app/quiet_timers.h"

#include "app/title.h"
#include "dialogs/about.h"
#include "dialogs/enter_name.h"
#include "dialogs/game_over.h"
#include "dialogs/help.h"
#include "dialogs/hscores.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "platform/application.h"
#include "platform/error_report.h"
#include "platform/handler.h"
#include "platform/screen_fit.h"
#include "platform/ttimer.h"
#include "table/score_table.h"
#include "view/animation.h"
#include "view/board_accessible.h"
#include "view/board_sprites.h"
#include "view/keyboard_cursor.h"
#include "view/layout.h"
#include "view/lcd.h"

#include <QLayout>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : QMainWindow(owner), ui(std::make_unique<Ui::TForm1>())
{
    // Before any widget exists, so that every sprite gets the interface that names it.
    install_accessible_factory();
    ui->setupUi(this);
    setWindowTitle(game_title());
    ui->client->setFixedSize(layout::client_width, layout::client_height);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // A window of fixed size can be minimised and closed, but there is nothing to maximise.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    keep_on_screen_when_shown(this);
    QFont label_font(QStringLiteral("Arial"));
    label_font.setPixelSize(16);
    ui->incoming->setFont(label_font);
    show_label_in_theme();
    // The label sizes itself to its text, so "Next Balls:" is never clipped whatever face
    // stands in for Arial.
    ui->incoming->resize(qMax(ui->incoming->width(), ui->incoming->sizeHint().width()), ui->incoming->height());

    // The game as the helpers below see it: there only while the board is whole.
    const auto game = [this]() -> const Spielklasse* { return board_ready_ ? engine.get() : nullptr; };
    keyboard_cursor = new KeyboardCursor(ui->client);
    new KeyboardPlay(this, keyboard_cursor, game);

    movetimer = new TTimer(this, 100, [this] { move(); });
    highlighttimer = new TTimer(this, 150, [this] { highlight_selected(); });
    auto* quiet = new QuietTimers(this);
    quiet->watch(movetimer, [game] { return game() != nullptr && walks(*game()); });
    quiet->watch(highlighttimer, [game] { return game() != nullptr && animates(*game()); });

    const auto on = [this](QAction* action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(ui->New, &TForm1::reset);
    on(ui->Highs, &TForm1::HighsClick);
    on(ui->Quit, &TForm1::exit);
    on(ui->Rules, &TForm1::RulesClick);
    on(ui->About, &TForm1::AboutClick);
}

TForm1::~TForm1()
{
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::init()
{
    place_window(*this, QPoint(300, 100));
    engine = std::make_unique<Spielklasse>(this, board_side, board_side);
    score_counter = create_score_counter(ui->client);
    game_over_dialog = new TDlg(this);
    create_board_sprites(ui->client, engine.get());
    board_ready_ = true;
    // A board that cannot be drawn ends the start above; from here on a picture that cannot
    // be shown is reported, the rest of the first game is left out and New Game starts one.
    guarded([this] {
        create_preview_sprites(ui->client, engine.get());
        engine->spawn_first_balls();
        accessibility = std::make_unique<BoardAccessibility>(ui->client, engine.get(), score_counter.get());
        connect(keyboard_cursor, &KeyboardCursor::moved, accessibility.get(), &BoardAccessibility::cursor_moved);
    });
}

void TForm1::move()
{
    if (engine != nullptr && board_ready_) engine->move_step();
}

void TForm1::highlight_selected()
{
    if (engine != nullptr && board_ready_) highlight_tick(*engine);
}

void TForm1::reset()
{
    if (engine != nullptr && board_ready_) engine->new_game();
}

void TForm1::HighsClick() { Highscores->ShowModal(); }

void TForm1::RulesClick() { at_first_use(help_box).ShowModal(); }

void TForm1::AboutClick() { at_first_use(about_box).ShowModal(); }

void TForm1::exit()
{
    // Ticks and clicks stop before the engine goes, so none reaches it afterwards; the sprites,
    // the counter and the game-over dialog go with this window, the other windows with the application.
    closing_ = true;
    close_error_box();
    movetimer->stop();
    highlighttimer->stop();
    board_ready_ = false;
    // Quit from an error box that a game end's high-score step opened: that game end is still
    // on the way back through the engine, which then goes with this window.
    if (engine == nullptr || !engine->ending_game()) {
        accessibility.reset();
        engine.reset();
    }
    close();
}

QColor next_balls_colour(const QPalette& window_palette)
{
    // Designed black; on a dark theme's window that cannot be read, and the theme's own text
    // colour for that window can.
    const QColor background = window_palette.color(QPalette::Window);
    return background.lightness() < 128 ? window_palette.color(QPalette::WindowText) : QColor(Qt::black);
}

void TForm1::show_label_in_theme()
{
    QPalette label_palette = ui->incoming->palette();
    label_palette.setColor(QPalette::WindowText, next_balls_colour(palette()));
    ui->incoming->setPalette(label_palette);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) show_label_in_theme();
    QMainWindow::changeEvent(event);
}


void TForm1::closeEvent(QCloseEvent* event)
{
    // The close button works also while an error box is open, and no game-end window opens
    // once the window is closing.
    closing_ = true;
    close_error_box();
    // A result that could not be saved is not dropped silently at the end: one more try,
    // and a box when that fails too.
    if (Highscores != nullptr && Highscores->has_unsaved_results()) guarded([] { Highscores->save_unsaved_results(); });
    QMainWindow::closeEvent(event);
}

void TForm1::show_score(int score)
{
    if (score_counter != nullptr) score_counter->set_number(score);
}

void TForm1::enter_highscore()
{
    const int score = engine->score;
    if (closing_ || insertion_position(Highscores->table(), score) < 0) return;
    // Should the session end while the name is asked for, the result is saved with the name typed so far.
    Tname_enter& dialog = at_first_use(name_enter);
    Highscores->expect_result(score, [&dialog] { return dialog.name(); });
    dialog.ShowModal();
    // A table that cannot be saved is reported, and the game still ends: the new line
    // stays in the table shown below and goes into the file with the next save, or at Quit.
    guarded([] { Highscores->enter_expected_result(); });
    if (!closing_) Highscores->ShowModal();
}

void TForm1::show_game_over()
{
    if (!closing_) game_over_dialog->ShowModal();
}
