// The main window: menu, timers, the board, the score counter and the game-end steps that the engine asks for.
#include "app/main_window.h"

#include "ui_main_window.h"

#include "app/title.h"
#include "dialogs/about.h"
#include "dialogs/enter_name.h"
#include "dialogs/game_over.h"
#include "dialogs/help.h"
#include "dialogs/hscores.h"
#include "engine/score_table.h"
#include "engine/spielklasse.h"
#include "platform/handler.h"
#include "platform/tform.h"
#include "platform/ttimer.h"
#include "view/animation.h"
#include "view/board_sprites.h"
#include "view/layout.h"
#include "view/lcd.h"

#include <QLayout>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : QMainWindow(owner), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setWindowTitle(game_title());
    ui->client->setFixedSize(layout::client_width, layout::client_height);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    QFont label_font(QStringLiteral("Arial"));
    label_font.setPixelSize(16);
    ui->incoming->setFont(label_font);
    QPalette label_palette = ui->incoming->palette();
    label_palette.setColor(QPalette::WindowText, Qt::black);
    ui->incoming->setPalette(label_palette);
    // The label sizes itself to its text, so "Next Balls:" is never clipped whatever face
    // stands in for Arial.
    ui->incoming->resize(qMax(ui->incoming->width(), ui->incoming->sizeHint().width()), ui->incoming->height());

    movetimer = new TTimer(this, 100, [this] { move(); });
    highlighttimer = new TTimer(this, 150, [this] { highlight_selected(); });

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
    engine = std::make_unique<Spielklasse>(this, 9, 9);
    score_counter = create_score_counter(ui->client);
    game_over_dialog = new TDlg(this);
    create_board_sprites(ui->client, engine.get());
    board_ready_ = true;
    create_preview_sprites(ui->client, engine.get());
    engine->spawn_first_balls();
}

void TForm1::move()
{
    if (engine != nullptr && board_ready_) engine->move_step();
}

void TForm1::highlight_selected()
{
    if (engine == nullptr || !board_ready_) return;
    animate_selected(*engine);
    animate_spawned(*engine);
    animate_vanishing(*engine);
}

void TForm1::reset()
{
    if (engine != nullptr && board_ready_) engine->new_game();
}

void TForm1::HighsClick() { Highscores->ShowModal(); }

void TForm1::RulesClick() { help_box->ShowModal(); }

void TForm1::AboutClick() { about_box->ShowModal(); }

void TForm1::exit()
{
    // Ticks and clicks stop before the engine goes, so none reaches it afterwards; the sprites,
    // the counter and the game-over dialog go with this window, the other windows with the application.
    movetimer->stop();
    highlighttimer->stop();
    board_ready_ = false;
    engine.reset();
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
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
    if (insertion_position(Highscores->table(), score) < 0) return;
    name_enter->ShowModal();
    // A table that cannot be saved is reported, and the game still ends: the new line
    // stays in the table shown below and goes into the file with the next save, or at Quit.
    guarded([score] { Highscores->enter_result(score, name_enter->name()); });
    Highscores->ShowModal();
}

void TForm1::show_game_over() { game_over_dialog->ShowModal(); }
