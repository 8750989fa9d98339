// The player's half of a turn: selecting a ball, sending it off, and walking it one cell per tick.
#include "engine/color_value.h"
#include "engine/game_events.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"

void Spielklasse::field_clicked(TMyImage* clicked)
{
    if (moving) return;
    if (selected == nullptr) {
        if (clicked->value != color_value::empty) selected = clicked;
        return;
    }
    if (clicked->value != color_value::empty) {
        set_field(selected->Tag, color_value::base_of(selected->value));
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
    // A ball that is still growing takes its place in the spawned ring along, so it
    // goes on growing where it stands and its cell behind it stays empty; a ball that is
    // shrinking away takes its removal along, so it still leaves and is never counted again.
    for (int position = 1; position <= 3; ++position)
        if (spawned[position] == from) spawned[position] = c;
    for (Stackobject<int>* node = vanishing.top; node != nullptr; node = node->next)
        if (node->item == from) node->item = c;
    selected = cells[c];
    if (route->not_empty()) return;

    moving = false;
    if (events != nullptr) events->ball_arrived(c, color_value::kind_of(v));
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
