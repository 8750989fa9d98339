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

// The rules read a ball's kind as value mod 8, so a joker reads as 0.
// The resting value keeps the joker a joker: 8, not 0.
constexpr int base_of(int value) { return value == empty ? empty : kind_of(value); }

// The line scan's view of a kind: value mod 8, where 0 among balls means a joker.
constexpr int match_kind(int value) { return value % kinds; }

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
