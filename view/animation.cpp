// The three picture animations of the highlight tick: bounce, growth and shrinking.
#include "view/animation.h"

#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"

void animate_selected(Spielklasse& game)
{
    if (game.selected == nullptr) return;
    const int v = game.selected->value;
    if (v >= 48) return;
    int n = v + 8;
    if (n > 48) n -= 40;
    game.set_field(game.selected->Tag, n);
}

void animate_spawned(Spielklasse& game)
{
    for (int position = 1; position <= 3; ++position) {
        const int c = game.spawned[position];
        if (c == Spielklasse::no_cell) continue;
        const int v = cells[c]->value;
        if (v > 80) {
            game.set_field(c, color_value::base_of(v));
            // The later ring positions still name their cells during the check, so its
            // reset step leaves the balls that are still growing alone.
            game.check_lines(c);
            game.spawned[position] = Spielklasse::no_cell;
        } else {
            game.set_field(c, v + 8);
        }
    }
}

void animate_vanishing(Spielklasse& game)
{
    if (!game.vanishing.not_empty()) return;
    int i = 1;
    while (i <= game.vanishing.count) {
        const int c = game.vanishing.item_at(i);
        const int v = cells[c]->value;
        if (v > 56) {
            game.set_field(c, v - 8);
            ++i;
        } else {
            game.set_field(c, color_value::empty);
            game.vanishing.remove_at(i);
        }
    }
}
