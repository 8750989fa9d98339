// The player's half of a turn: selecting a ball, sending it off, and walking it one cell per tick.
#include "engine/color_value.h"
#include "engine/game_events.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"

void Spielklasse::field_clicked(TMyImage* clicked)
{
    if (moving) return;
    // A ball shrinking away has left the game: a click on it neither selects it, which would
    // leave the selection on an empty cell, nor ends another selection.
    if (clicked->value != color_value::empty && is_vanishing(clicked->Tag)) return;
    if (selected == nullptr) {
        if (clicked->value != color_value::empty) selected = clicked;
        return;
    }
    if (clicked->value != color_value::empty) {
        // The bounce stops; a ball still growing in does not bounce and grows on.
        if (!growing(selected->Tag)) set_field(selected->Tag, color_value::base_of(selected->value));
        selected = clicked;
        return;
    }
    // A preview sprite is always empty, so its slot number is sent here as a target cell.
    find_route(clicked->Tag);
    if (route->not_empty())
        moving = true;
    else if (events != nullptr)
        events->target_unreachable(clicked->Tag);
}

void Spielklasse::move_step()
{
    if (!moving || !route->not_empty() || selected == nullptr) return;
    const int from = selected->Tag;
    const int v = selected->value;
    // One change for both cells: a picture that cannot be read leaves the ball where it
    // stood, with its kind and its route, and the next tick carries it on.
    const int c = route->item_at(1);
    set_fields(from, color_value::empty, c, v);
    route->pop();
    // A ball that is still growing takes its place among the growing along, so it goes on
    // growing where it stands and its cell behind it stays empty. (A ball shrinking away is
    // never selected, so none walks.)
    for (int position = 1; position <= 3; ++position)
        if (spawned[position] == from) spawned[position] = c;
    for (int& cell : spawned_earlier)
        if (cell == from) cell = c;
    selected = cells[c];
    if (route->not_empty()) return;

    moving = false;
    if (check_lines(c)) return;
    bool board_full = false;
    for (int i = 0; i < 3; ++i) {
        if (ball_count < width * height)
            spawn_ball();
        else
            board_full = true;
    }
    selected = nullptr;
    if (board_full) new_game();
}

void Spielklasse::end_selection()
{
    selected = nullptr;
    moving = false;
    route->clear();
}
