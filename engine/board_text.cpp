// The board in one line of text, for test fixtures and for printing a board in a failure.
#include "engine/board_text.h"

#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"

#include <cctype>
#include <vector>

namespace {

// Indexed by kind, with 0 for an empty cell, so the order must match the kind numbers in
// color_value.
constexpr char letters[] = ".rgbylkpj";

}  // namespace

int board_letter_value(char letter)
{
    // The bound takes in the joker at index 8 but stops before the string's closing zero, so a NUL
    // character gives -1.
    for (int kind = 0; kind <= color_value::kinds; ++kind)
        if (letters[kind] == letter) return kind;
    return -1;
}

std::string board_text()
{
    std::string text;
    for (int field = 0; field < board_cells; ++field) {
        if (field > 0 && field % 9 == 0) text += '/';
        // A cell with no object yet prints as empty, so a board can be printed before it is fully
        // built.
        const int v = cells[field] != nullptr ? cells[field]->value : 0;
        if (v == color_value::empty) {
            text += '.';
        } else if (v > color_value::highest) {
            text += '?';
        } else {
            // For example, 26 is kind 2 in group 3 and prints as 'G'; 2 itself prints as 'g'.
            const char letter = letters[color_value::kind_of(v)];
            text += color_value::group_of(v) == 0 ? letter : static_cast<char>(std::toupper(letter));
        }
    }
    return text;
}

bool set_board(Spielklasse& game, const std::string& text)
{
    // The whole text is parsed before the first cell is set, so a rejected text leaves the board
    // and count untouched.
    std::vector<int> values;
    for (const char c : text) {
        // Separators are skipped wherever they stand; only the total of 81 cells is checked, not
        // the row lengths.
        if (c == '/' || c == ' ') continue;
        const int value = board_letter_value(c);
        if (value < 0) return false;
        values.push_back(value);
    }
    if (values.size() != static_cast<std::size_t>(board_cells)) return false;
    game.ball_count = 0;
    for (int field = 0; field < board_cells; ++field) {
        game.set_field(field, values[field]);
        if (values[field] != color_value::empty) game.ball_count += 1;
    }
    return true;
}
