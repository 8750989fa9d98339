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

namespace {

void check_arguments(int field, int color)
{
    // The message names the source `spiel` and line 497, as the game has always reported this
    // check; there is no such file or line here, and a report reads the same as ever.
    check_assertion((0 <= field) && (Spielklasse::Kaestchen >= field) && (0 <= color) && (89 >= color),
                    "(0<=field)&&(Kaestchen>=field)&&(0<=color)&&(89>=color)", "spiel", 497);
}

}  // namespace

void Spielklasse::set_field(int field, int color)
{
    check_arguments(field, color);
    const std::string file = color_value::picture_file(color);
    // The picture comes first: when it cannot be loaded the cell keeps its old value too.
    if (!file.empty()) cells[field]->load_from_file(QString::fromStdString(file));
    cells[field]->value = color;
}

void Spielklasse::set_fields(int first_field, int first_color, int second_field, int second_color)
{
    check_arguments(first_field, first_color);
    check_arguments(second_field, second_color);
    const QString first_file = QString::fromStdString(color_value::picture_file(first_color));
    const QString second_file = QString::fromStdString(color_value::picture_file(second_color));
    const QImage first_picture = first_file.isEmpty() ? QImage() : cells[first_field]->read_picture(first_file);
    const QImage second_picture = second_file.isEmpty() ? QImage() : cells[second_field]->read_picture(second_file);
    if (!first_file.isEmpty()) cells[first_field]->show_picture(first_picture, first_file);
    cells[first_field]->value = first_color;
    if (!second_file.isEmpty()) cells[second_field]->show_picture(second_picture, second_file);
    cells[second_field]->value = second_color;
}

