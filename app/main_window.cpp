// The main window: menu, timers, the board and the game-end steps that the engine asks for.
#include "app/main_window.h"

#include "ui_main_window.h"

#include "dialogs/about.h"
#include "dialogs/enter_name.h"
#include "dialogs/game_over.h"
#include "dialogs/help.h"
#include "dialogs/hscores.h"
#include "engine/score_table.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "platform/handler.h"
#include "platform/tform.h"
#include "platform/ttimer.h"
#include "view/animation.h"
#include "view/lcd.h"

#include <QLayout>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : QMainWindow(owner), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    ui->client->setFixedSize(360, 410);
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
    delete engine;
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::init()
{
    place_window(*this, QPoint(300, 100));
    engine = new Spielklasse(this, 9, 9);
    game_over_dialog = new TDlg(this);
    create_board_sprites(ui->client, engine);
    board_ready_ = true;
    start_first_game(ui->client, engine);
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
    movetimer->stop();
    highlighttimer->stop();
    board_ready_ = false;
    delete engine;
    engine = nullptr;
    for (TMyImage* cell : cells) delete cell;
    delete game_over_dialog;
    game_over_dialog = nullptr;
    delete about_box;
    about_box = nullptr;
    close();
}

QWidget* TForm1::client_area() { return ui->client; }

void TForm1::enter_highscore()
{
    const int score = engine->score_display->get_number();
    TextLines& table = Highscores->table();
    const int position = insertion_position(table, score);
    if (position < 0) return;
    make_room(table, position);
    name_enter->ShowModal();
    table.insert(position, build_score_line(position + 1, score, name_enter->name()));
    // A table that cannot be saved is reported, and the game still ends: the new line
    // stays in the table shown below and goes into the file with the next save.
    guarded([] { Highscores->save_table(); });
    Highscores->ShowModal();
}

void TForm1::show_game_over() { game_over_dialog->ShowModal(); }
