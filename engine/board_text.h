// The board in one line of text, for test fixtures and for printing a board in a failure.
#pragma once

#include <string>

class Spielklasse;

// Nine rows of nine cells, rows separated by '/': '.' is an empty cell, a lower-case letter
// a ball at rest (r green=g b y l=light blue k=black p=purple j=joker), an upper-case
// letter a ball in any other frame (bouncing, growing or shrinking).
std::string board_text();

// Sets every cell from such a text through set_field, and the ball count to match; upper-case
// letters are not accepted.
// Returns false, changing nothing, when the text is not 81 cells of '.' and ball letters.
bool set_board(Spielklasse& game, const std::string& text);

// The colour value a board letter stands for; -1 for anything else.
int board_letter_value(char letter);
