// Building what the client area shows: the score counter, the 81 board sprites and the three preview sprites.
#include "view/board_sprites.h"

#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "view/layout.h"
#include "view/lcd.h"

using namespace layout;

std::unique_ptr<lcd> create_score_counter(QWidget* owner)
{
    return std::make_unique<lcd>(owner, 0, counter_digits, counter_left, counter_top, digit_width, digit_height);
}

void create_board_sprites(QWidget* owner, Spielklasse* game)
{
    for (int field = 0; field < board_cells; ++field) {
        auto* sprite = new TMyImage(owner);
        cells[field] = sprite;
        sprite->game = game;
        sprite->set_bounds(field % board_columns * cell_size, field / board_columns * cell_size + board_top, cell_size,
                           cell_size);
        sprite->show();
        game->set_field(field, color_value::empty);
        sprite->Tag = field;
        sprite->value = color_value::empty;
    }
}

void create_preview_sprites(QWidget* owner, Spielklasse* game)
{
    game->draw_first_preview();
    for (int slot = 0; slot < preview_slots; ++slot) {
        auto* sprite = new TMyImage(owner);
        preview_cells[slot] = sprite;
        sprite->game = game;
        sprite->set_bounds(slot % board_columns * cell_size + preview_left, slot / board_columns * cell_size + preview_top,
                           cell_size, cell_size);
        sprite->show();
        game->show_preview(game->preview[slot], slot);
        sprite->Tag = slot;
    }
}
