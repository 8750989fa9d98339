// Colour-value arithmetic: the one place that turns a cell's int into kind, frame group and picture file.
#pragma once

#include <string>

namespace color_value {

constexpr int empty = 0;
constexpr int kinds = 8;          // 1 red .. 7 purple, 8 joker
constexpr int joker = 8;
constexpr int groups = 11;        // 0 rest, 1..5 bounce, 6..10 growth/shrink
constexpr int highest = kinds * groups;  // 88

// Balls: value = kind + 8 * group, kind 1..8, group 0..10.
constexpr int make(int kind, int group) { return kind + kinds * group; }
constexpr int kind_of(int value) { return (value - 1) % kinds + 1; }
constexpr int group_of(int value) { return (value - 1) / kinds; }

// The frame groups with a role of their own.
constexpr int first_bounce = 1;
constexpr int last_bounce = 5;
constexpr int smallest_growth = 6;  // a spawned ball starts here, a shrinking ball ends here
constexpr int largest_growth = 10;  // a removed ball starts shrinking here
// One frame group on: every animation step adds or takes this.
constexpr int frame_step = kinds;

// The highest value that still continues a line: balls at rest and in bounce groups 1..3.
constexpr int highest_in_line = make(kinds, 3);  // 32
// The highest bounce value; a selected ball at or above it does not bounce.
constexpr int bounce_top = make(kinds, last_bounce);  // 48
// A bounce step that passes the top goes back this far, to the first bounce frame.
constexpr int bounce_span = (last_bounce - first_bounce + 1) * frame_step;  // 40
// A growing ball above this stands in its largest frame: the next tick settles it.
constexpr int before_largest_growth = make(kinds, largest_growth - 1);  // 80
// A shrinking ball at or below this stands in its smallest frame: the next tick empties its cell.
constexpr int top_of_smallest_growth = make(kinds, smallest_growth);  // 56

// The rules read a ball's kind as value mod 8, so a joker reads as 0.
// The resting value keeps the joker a joker: 8, not 0.
constexpr int base_of(int value) { return value == empty ? empty : kind_of(value); }

// The line scan's view of a kind: value mod 8, where 0 among balls means a joker.
constexpr int match_kind(int value) { return value % kinds; }

// The value a removed ball starts shrinking from: the largest frame of its kind read as value
// mod 8. A joker reads as 0 and so starts at 80, its own next-to-largest frame, and leaves a
// tick before the others; the game has always let it go that way.
constexpr int shrink_start(int value) { return match_kind(value) + kinds * largest_growth; }

// Frame groups 0..10 are stored in files numbered 0005..0010, 0000..0004.
constexpr int frame_number(int group) { return (group + 5) % groups; }

inline const char* file_word(int kind)
{
    static const char* const words[] = {"", "red", "green", "blue", "yellow", "lblue", "black", "purple", "joker"};
    return (kind >= 1 && kind <= kinds) ? words[kind] : "";
}

inline std::string ball_file(int kind, int group)
{
    const int frame = frame_number(group);
    std::string name = file_word(kind);
    name += "000";
    if (frame >= 10) name.erase(name.size() - 1);
    name += std::to_string(frame);
    return name + ".bmp";
}

// The picture a cell shows for a value; empty for a value that has none (89 and above).
inline std::string picture_file(int value)
{
    if (value == empty) return "empty.bmp";
    if (value < 1 || value > highest) return "";
    return ball_file(kind_of(value), group_of(value));
}

inline std::string resting_file(int kind) { return kind == 0 ? "empty.bmp" : ball_file(kind, 0); }

}  // namespace color_value
