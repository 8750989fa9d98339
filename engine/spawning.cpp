// Spawning new balls on random empty cells and the "Next Balls:" preview.
#include "engine/color_value.h"
#include "engine/game_events.h"
#include "engine/random_source.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"

void create_preview_sprites(QWidget* owner, Spielklasse* game)
{
    // Drawn before any seeding, so every run starts with the same three kinds.
    for (int slot = 0; slot < preview_slots; ++slot) game->preview[slot] = random_below(7) + 1;
    for (int slot = 0; slot < preview_slots; ++slot) {
        auto* sprite = new TMyImage(owner);
        preview_cells[slot] = sprite;
        sprite->game = game;
        sprite->set_bounds(slot % 9 * 40 + 240, slot / 9 * 40 + 3, 40, 40);
        sprite->show();
        game->show_preview(game->preview[slot], slot);
        sprite->Tag = slot;
    }
}

void start_first_game(QWidget* owner, Spielklasse* game)
{
    create_preview_sprites(owner, game);
    reseed_from_clock();
    for (int i = 0; i < 3; ++i) game->spawn_ball();
}

void Spielklasse::spawn_ball()
{
    reseed_from_clock();
    const int board_size = width * height;
    if (ball_count >= board_size) {
        new_game();
        return;
    }
    // Below a full count every other cell may still hold a ball that is shrinking away:
    // then there is nowhere to put this one, and the game goes on without it.
    if (!any_empty_cell()) return;
    int cell = random_below(board_size);
    while (cells[cell]->value != color_value::empty) cell = random_below(board_size);
    // Counted once it stands: a picture that cannot be loaded abandons the spawn with no ball.
    place_spawned(cell, preview[next_slot]);
    ball_count += 1;
    if (events != nullptr) events->ball_spawned(cell, preview[next_slot]);
    preview[next_slot] = random_below(7) + 1;
    show_preview(preview[next_slot], next_slot);
    next_slot = (next_slot + 1) % preview_slots;
    if (ball_count == board_size) new_game();
}

void Spielklasse::place_spawned(int cell, int kind)
{
    // The picture first: a ring entry for a cell that stayed empty would grow a ghost there.
    set_field(cell, color_value::make(kind, 6));
    spawn_index = spawn_index == 3 ? 1 : spawn_index + 1;
    spawned[spawn_index] = cell;
}

void Spielklasse::show_preview(int kind, int slot)
{
    if (kind < 0 || kind > color_value::kinds) return;
    preview_cells[slot]->load_from_file(QString::fromStdString(color_value::resting_file(kind)));
}

bool Spielklasse::growing(int cell) const
{
    for (int position = 1; position <= 3; ++position)
        if (spawned[position] == cell) return true;
    return false;
}

bool Spielklasse::any_empty_cell() const
{
    for (const TMyImage* cell : cells)
        if (cell->value == color_value::empty) return true;
    return false;
}

void Spielklasse::drop_from_ring(int cell)
{
    for (int position = 1; position <= 3; ++position)
        if (spawned[position] == cell) spawned[position] = no_cell;
}
