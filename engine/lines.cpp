// Lines of five or more through a ball that has come to rest: jokers, removal and scoring.
#include "engine/color_value.h"
#include "engine/game_events.h"
#include "engine/game_window.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "platform/assertion.h"

#include <algorithm>

using color_value::match_kind;

namespace {

struct Direction {
    char vertical;
    char horizontal;
};

struct DirectionPair {
    Direction first;
    Direction second;
};

// Column, row, and the two diagonals; each half runs away from the reference cell.
constexpr DirectionPair direction_pairs[] = {
    {{'u', 'n'}, {'d', 'n'}},
    {{'n', 'l'}, {'n', 'r'}},
    {{'u', 'l'}, {'d', 'r'}},
    {{'u', 'r'}, {'d', 'l'}},
};

}  // namespace

int Spielklasse::neighbour(int reference, char vertical_direction, char horizontal_direction)
{
    // Source `spiel`, lines 213 to 215: the names these checks have always reported; there is
    // no such file here.
    check_assertion(reference >= 0, "reference >=0", "spiel", 213);
    check_assertion((vertical_direction == 'u') || (vertical_direction == 'd') || (vertical_direction == 'n'),
                    "(vertical_direction=='u')||(vertical_direction=='d')||(vertical_direction=='n')", "spiel", 214);
    check_assertion((horizontal_direction == 'l') || (horizontal_direction == 'r') || (horizontal_direction == 'n'),
                    "(horizontal_direction=='l')||(horizontal_direction=='r')||(horizontal_direction=='n')", "spiel",
                    215);
    bool off_board = false;
    int position = reference;
    if (horizontal_direction == 'l') {
        if (position % 9 == 0) off_board = true;
        position -= 1;
    } else if (horizontal_direction == 'r') {
        position += 1;
        if (position % 9 == 0) off_board = true;
    }
    if (vertical_direction == 'd') {
        if (position + 9 > 80) off_board = true;
        position += 9;
    } else if (vertical_direction == 'u') {
        if (position - 9 < 0) off_board = true;
        position -= 9;
    }
    return off_board ? wall : cells[position]->value;
}

int Spielklasse::step(int reference, char vertical_direction, char horizontal_direction) const
{
    if (vertical_direction == 'u') reference -= 9;
    if (vertical_direction == 'd') reference += 9;
    if (horizontal_direction == 'l') reference -= 1;
    if (horizontal_direction == 'r') reference += 1;
    return reference;
}

bool Spielklasse::matches(int candidate, int reference_color)
{
    // Empty cells, the wall and every ball above frame group 3 (growing, shrinking,
    // high in its bounce) end a run.
    if (candidate > color_value::highest_in_line || candidate == color_value::empty) return false;
    if (match_kind(reference_color) != 0)
        return match_kind(candidate) == match_kind(reference_color) || match_kind(candidate) == 0;
    // A joker reference takes the colour of the first ball beside it.
    if (line_color == 0) {
        line_color = candidate;
        return true;
    }
    return match_kind(line_color) == match_kind(candidate);
}

bool Spielklasse::is_vanishing(int cell) const
{
    for (const Stackobject<int>* node = vanishing.top; node != nullptr; node = node->next)
        if (node->item == cell) return true;
    return false;
}

bool Spielklasse::check_lines(int field)
{
    // Every ball back to its resting frame, except those still growing in (their growth
    // ends in a check of its own) and those already shrinking away (they have been
    // counted and scored once and must not join another line).
    // A ball already at rest is left as it is: nothing on screen would change.
    for (int i = 0; i < board_cells; ++i) {
        const int v = cells[i]->value;
        const int rest = color_value::base_of(v);
        if (v != rest && !growing(i) && !is_vanishing(i)) set_field(i, rest);
    }
    const int reference = cells[field]->value;
    if (reference == color_value::empty || is_vanishing(field)) return false;

    int removed = 0;
    for (const DirectionPair& pair : direction_pairs) {
        int counter[color_value::kinds] = {};
        counter[match_kind(reference)] = 1;
        for (const Direction& half : {pair.first, pair.second}) {
            int position = field;
            line_color = 0;
            while (matches(neighbour(position, half.vertical, half.horizontal), reference)) {
                position = step(position, half.vertical, half.horizontal);
                counter[match_kind(cells[position]->value)] += 1;
            }
        }
        // With a joker reference the first half's removal keeps the colour that counting the
        // second half fixed, unless some kind already counts four: then it fixes its own colour
        // afresh. That is how such runs have always been taken, odd as it is. A coloured
        // reference never reads the colour; clearing it there keeps the next pair clean.
        if (std::any_of(std::begin(counter), std::end(counter), [](int c) { return c >= 4; })) line_color = 0;
        if (match_kind(reference) != 0) line_color = 0;
        bool line = false;
        for (int k = 0; k < color_value::kinds; ++k) line = line || counter[k] + counter[0] >= 5;

        bool first_half = true;
        for (const Direction& half : {pair.first, pair.second}) {
            // The second half fixes its colour from its own first ball, as its count did.
            if (!first_half) line_color = 0;
            first_half = false;
            int position = field;
            while (matches(neighbour(position, half.vertical, half.horizontal), reference)) {
                const int n = step(position, half.vertical, half.horizontal);
                const int kind = match_kind(cells[n]->value);
                const bool belongs = counter[kind] + counter[0] >= 5 || (kind == 0 && line);
                if (!belongs) break;
                position = n;
                start_vanish(n);
                removed += 1;
            }
        }
    }
    if (removed == 0) return false;
    const int score_before = score;
    add_score(removed);
    if (events != nullptr) events->line_removed(removed + 1, score - score_before);
    start_vanish(field);
    end_walk_if_ball_removed();
    return true;
}

void Spielklasse::end_walk_if_ball_removed()
{
    // A walk goes on when a line elsewhere is removed under it; a walk whose ball was
    // taken off ends here, so the board accepts clicks again.
    if (moving && selected != nullptr && !is_vanishing(selected->Tag)) return;
    end_selection();
}

void Spielklasse::start_vanish(int field)
{
    set_field(field, color_value::shrink_start(cells[field]->value));
    // Counted off ball by ball, so a picture that fails halfway through a line leaves the
    // count matching the balls still standing.
    ball_count -= 1;
    vanishing.push(field);
    drop_from_ring(field);
}

void Spielklasse::add_score(int removed)
{
    const int points = 3 << std::max(0, removed - 4);
    set_score(score + points);
}

void Spielklasse::set_score(int points)
{
    // Stored first: when the window cannot show it, the score is still right.
    score = points;
    form->show_score(score);
}
