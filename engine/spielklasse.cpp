// The engine record and the one operation through which a cell changes.
#include "engine/spielklasse.h"

#include "engine/color_value.h"
#include "engine/game_window.h"
#include "engine/tmyimage.h"
#include "platform/assertion.h"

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
}

Spielklasse::~Spielklasse()
{
    // The sprites outlive the engine in their window: none may hand a click to it afterwards.
    for (TMyImage* sprite : cells)
        if (sprite != nullptr && sprite->game == this) sprite->game = nullptr;
    for (TMyImage* sprite : preview_cells)
        if (sprite != nullptr && sprite->game == this) sprite->game = nullptr;
}

void Spielklasse::set_field(int field, int color)
{
    // The message names the source `spiel` and line 497, as the game has always reported this
    // check; there is no such file or line here, and a report reads the same as ever.
    check_assertion((0 <= field) && (Kaestchen >= field) && (0 <= color) && (89 >= color),
                    "(0<=field)&&(Kaestchen>=field)&&(0<=color)&&(89>=color)", "spiel", 497);
    const std::string file = color_value::picture_file(color);
    // The picture comes first: when it cannot be loaded the cell keeps its old value too.
    if (!file.empty()) cells[field]->load_from_file(QString::fromStdString(file));
    cells[field]->value = color;
}
