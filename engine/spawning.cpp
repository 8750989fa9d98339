// Spawning new balls on random empty cells and the "Next Balls:" preview.
#include "engine/color_value.h"
#include "engine/game_events.h"
#include "engine/random_source.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"

#include <algorithm>

namespace {

// Kinds 1..7 only: a joker is never spawned. The line rules still know it, so a board that
// holds one plays by them.
int random_kind() { return random_below(color_value::joker - 1) + 1; }

}  // namespace

void Spielklasse::draw_first_preview()
{
    for (int slot = 0; slot < preview_slots; ++slot) preview[slot] = random_kind();
}

void Spielklasse::spawn_first_balls()
{
    reseed_from_clock();
    for (int i = 0; i < 3; ++i) spawn_ball();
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
    // there is nowhere to put this one, and the board is as full as a full count says.
    if (!any_empty_cell()) {
        new_game();
        return;
    }
    int cell = random_below(board_size);
    while (cells[cell]->value != color_value::empty) cell = random_below(board_size);
    // Counted once it stands: a picture that cannot be loaded abandons the spawn with no ball.
    place_spawned(cell, preview[next_slot]);
    ball_count += 1;
    if (events != nullptr) events->ball_spawned(cell, preview[next_slot]);
    preview[next_slot] = random_kind();
    show_preview(preview[next_slot], next_slot);
    next_slot = (next_slot + 1) % preview_slots;
    if (ball_count == board_size) new_game();
}

void Spielklasse::place_spawned(int cell, int kind)
{
    // The picture first: a ring entry for a cell that stayed empty would grow a ghost there.
    set_field(cell, color_value::make(kind, color_value::smallest_growth));
    spawn_index = spawn_index == 3 ? 1 : spawn_index + 1;
    if (spawned[spawn_index] != no_cell) spawned_earlier.push_back(spawned[spawn_index]);
    spawned[spawn_index] = cell;
}

void Spielklasse::show_preview(int kind, int slot)
{
    if (kind < 0 || kind > color_value::kinds) return;
    preview_cells[slot]->load_from_file(QString::fromStdString(color_value::resting_file(kind)));
}

void Spielklasse::settle_spawned(int position)
{
    const int cell = spawned[position];
    set_field(cell, color_value::base_of(cells[cell]->value));
    // Out of the ring before its check, so a check that fails halfway leaves no entry that
    // would grow the resting ball on. The later ring positions still name their cells during
    // the check, so its reset step leaves the balls that are still growing alone.
    spawned[position] = no_cell;
    check_lines(cell);
}

void Spielklasse::settle_earlier(std::size_t index)
{
    const int cell = spawned_earlier[index];
    set_field(cell, color_value::base_of(cells[cell]->value));
    spawned_earlier.erase(spawned_earlier.begin() + static_cast<std::ptrdiff_t>(index));
    check_lines(cell);
}

bool Spielklasse::growing(int cell) const
{
    for (int position = 1; position <= 3; ++position)
        if (spawned[position] == cell) return true;
    return std::find(spawned_earlier.begin(), spawned_earlier.end(), cell) != spawned_earlier.end();
}

bool Spielklasse::any_empty_cell() const
{
    for (const TMyImage* cell : cells)
        if (cell->value == color_value::empty) return true;
    return false;
}

int Spielklasse::standing_balls() const
{
    int balls = 0;
    for (int cell = 0; cell < board_cells; ++cell)
        if (cells[cell]->value != color_value::empty && !is_vanishing(cell)) ++balls;
    return balls;
}

void Spielklasse::drop_from_ring(int cell)
{
    for (int position = 1; position <= 3; ++position)
        if (spawned[position] == cell) spawned[position] = no_cell;
    spawned_earlier.erase(std::remove(spawned_earlier.begin(), spawned_earlier.end(), cell), spawned_earlier.end());
}
