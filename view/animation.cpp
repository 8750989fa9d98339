// The three picture animations of the highlight tick: bounce, growth and shrinking.
#include "view/animation.h"

#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"

#include <exception>

using namespace color_value;

namespace {

// A step whose picture cannot be shown goes no further: `finish` puts its cell where the
// animation would have ended, so the same failure does not come back at every tick. The
// first failure is kept to be reported once the whole animation has run.
template <class Step, class Finish>
void step_or_finish(std::exception_ptr& failure, Step&& step, Finish&& finish)
{
    try {
        step();
    } catch (...) {
        if (!failure) failure = std::current_exception();
        // When the end picture cannot be shown either, the cell stays as it was and its
        // animation tries again next tick.
        try {
            finish();
        } catch (...) {
        }
    }
}

void report(const std::exception_ptr& failure)
{
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void animate_selected(Spielklasse& game)
{
    if (game.selected == nullptr) return;
    const int cell = game.selected->Tag;
    const int v = game.selected->value;
    // Only a ball bounces: an empty cell would climb into the joker's pictures.
    if (v == empty || v >= bounce_top) return;
    int n = v + frame_step;
    if (n > bounce_top) n -= bounce_span;
    std::exception_ptr failure;
    step_or_finish(
        failure, [&] { game.set_field(cell, n); },
        [&] {
            // A bounce whose frame is missing ends the selection, with the ball at rest. A
            // walking ball walks on as it is, and its arrival ends the selection.
            if (game.moving) return;
            game.selected = nullptr;
            if (cells[cell]->value != base_of(v)) game.set_field(cell, base_of(v));
        });
    report(failure);
}

void animate_spawned(Spielklasse& game)
{
    std::exception_ptr failure;
    // A ball that cannot show its next frame settles at once, with its line check.
    const auto grow = [&](int c, auto&& settle) {
        const int v = cells[c]->value;
        if (v > before_largest_growth)
            step_or_finish(failure, settle, [] {});
        else
            step_or_finish(failure, [&] { game.set_field(c, v + frame_step); }, settle);
    };
    // The balls that later spawns pushed out of the ring are older than the ring's: they go first.
    for (std::size_t i = 0; i < game.spawned_earlier.size();) {
        const int c = game.spawned_earlier[i];
        grow(c, [&] { game.settle_earlier(i); });
        // A settled ball has left the list, and the next one has moved up into its place.
        if (i < game.spawned_earlier.size() && game.spawned_earlier[i] == c) ++i;
    }
    for (int position = 1; position <= 3; ++position) {
        const int c = game.spawned[position];
        if (c == Spielklasse::no_cell) continue;
        grow(c, [&] { game.settle_spawned(position); });
    }
    report(failure);
}

void animate_vanishing(Spielklasse& game)
{
    if (!game.vanishing.not_empty()) return;
    std::exception_ptr failure;
    int i = 1;
    while (i <= game.vanishing.count) {
        const int c = game.vanishing.item_at(i);
        const int v = cells[c]->value;
        bool gone = false;
        const auto leave = [&] {
            game.set_field(c, empty);
            game.vanishing.remove_at(i);
            gone = true;
        };
        if (v > top_of_smallest_growth)
            step_or_finish(failure, [&] { game.set_field(c, v - frame_step); }, leave);
        else
            step_or_finish(failure, leave, [] {});
        if (!gone) ++i;
    }
    report(failure);
}

void highlight_tick(Spielklasse& game)
{
    // All three run in every tick, also when one of them could not show a picture; the
    // first failure is reported afterwards.
    std::exception_ptr failure;
    for (void (*animate)(Spielklasse&) : {animate_selected, animate_spawned, animate_vanishing}) {
        try {
            animate(game);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    report(failure);
}
