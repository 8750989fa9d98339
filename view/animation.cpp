// The three picture animations of the highlight tick: bounce, growth and shrinking.
#include "view/animation.h"

#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"

using namespace color_value;

void animate_selected(Spielklasse& game)
{
    if (game.selected == nullptr) return;
    const int v = game.selected->value;
    if (v >= bounce_top) return;
    int n = v + frame_step;
    if (n > bounce_top) n -= bounce_span;
    game.set_field(game.selected->Tag, n);
}

void animate_spawned(Spielklasse& game)
{
    for (int position = 1; position <= 3; ++position) {
        const int c = game.spawned[position];
        if (c == Spielklasse::no_cell) continue;
        const int v = cells[c]->value;
        if (v > before_largest_growth)
            game.settle_spawned(position);
        else
            game.set_field(c, v + frame_step);
    }
}

void animate_vanishing(Spielklasse& game)
{
    if (!game.vanishing.not_empty()) return;
    int i = 1;
    while (i <= game.vanishing.count) {
        const int c = game.vanishing.item_at(i);
        const int v = cells[c]->value;
        if (v > top_of_smallest_growth) {
            game.set_field(c, v - frame_step);
            ++i;
        } else {
            game.set_field(c, empty);
            game.vanishing.remove_at(i);
        }
    }
}
