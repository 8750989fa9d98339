// The engine record and the one operation through which a cell changes.
#include "engine/spielklasse.h"

#include "engine/color_value.h"
#include "engine/game_window.h"
#include "engine/tmyimage.h"
#include "platform/assertion.h"
#include "view/lcd.h"

Spielklasse::Spielklasse(GameWindow* form_, int width_, int height_)
    : form(form_)
{
    moving = false;
    ball_count = 0;
    width = width_;
    height = height_;
    selected = nullptr;
    next_slot = 0;
    spawn_index = 0;
    spawned.fill(no_cell);
    // Holds a cell that the first search discards: the route is never read before one.
    route = std::make_unique<Stack<int>>(0);
    score_display = std::make_unique<lcd>(form->client_area(), 0, 4, 3, 3, 30, 45);
}

Spielklasse::~Spielklasse() = default;

void Spielklasse::set_field(int field, int color)
{
    check_assertion((0 <= field) && (Kaestchen >= field) && (0 <= color) && (89 >= color),
                    "(0<=field)&&(Kaestchen>=field)&&(0<=color)&&(89>=color)", "spiel", 497);
    const std::string file = color_value::picture_file(color);
    // The picture comes first: when it cannot be loaded the cell keeps its old value too.
    if (!file.empty()) cells[field]->load_from_file(QString::fromStdString(file));
    cells[field]->value = color;
}

void create_board_sprites(QWidget* owner, Spielklasse* game)
{
    for (int field = 0; field < board_cells; ++field) {
        auto* sprite = new TMyImage(owner);
        cells[field] = sprite;
        sprite->game = game;
        sprite->set_bounds(field % 9 * 40, field / 9 * 40 + 50, 40, 40);
        sprite->show();
        game->set_field(field, color_value::empty);
        sprite->Tag = field;
        sprite->value = color_value::empty;
    }
}
