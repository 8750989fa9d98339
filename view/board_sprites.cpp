// Building what the client area shows: the score counter, the 81 board sprites and the three preview sprites.
#include "view/board_sprites.h"

#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "view/layout.h"
#include "view/lcd.h"

namespace {

// A sprite of `game` at place `index` of `grid`, shown on `owner`, which owns it.
TMyImage* place_sprite(QWidget* owner, Spielklasse* game, const layout::Grid& grid, int index)
{
    auto* sprite = new TMyImage(owner);
    sprite->game = game;
    sprite->set_bounds(grid.left_of(index), grid.top_of(index), grid.cell_size, grid.cell_size);
    sprite->show();
    return sprite;
}

}  // namespace

std::unique_ptr<lcd> create_score_counter(QWidget* owner)
{
    const layout::Counter& c = layout::counter;
    return std::make_unique<lcd>(owner, 0, c.digits, c.left, c.top, c.digit_width, c.digit_height);
}

void create_board_sprites(QWidget* owner, Spielklasse* game)
{
    for (int field = 0; field < board_cells; ++field) {
        cells[field] = place_sprite(owner, game, layout::board, field);
        game->set_field(field, color_value::empty);
        cells[field]->Tag = field;
        cells[field]->value = color_value::empty;
    }
}

void create_preview_sprites(QWidget* owner, Spielklasse* game)
{
    game->draw_first_preview();
    for (int slot = 0; slot < preview_slots; ++slot) {
        preview_cells[slot] = place_sprite(owner, game, layout::preview, slot);
        game->show_preview(game->preview[slot], slot);
        preview_cells[slot]->Tag = slot;
    }
}
