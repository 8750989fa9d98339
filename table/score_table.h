// The layout of a high-score table line: reading its score, building a new line, making room for it.
#pragma once

#include "table/text_lines.h"

#include <QString>

#include <optional>

// The table's entries are its first nine lines; any lines after them are kept as they are.
constexpr int table_entries = 9;

// The score field starts at the line's 7th character and ends at its first blank or at the
// end of the line. Only a run of decimal digits is a score; a number too long for a
// long long reads as the largest one, so that entry is never beaten.
std::optional<long long> read_score(const QString& line);

// "rank.    score     name", the score field padded to 10 characters. The name loses its
// control characters and line breaks, so the line in memory is exactly what the file will hold.
QString build_score_line(int rank, long long score, const QString& name);

// The first of the nine entries whose score is strictly lower than `score`, so among equal
// scores the older entry stays first; an unreadable or missing entry is a free place that
// any score above 0 takes. -1 when the score beats no entry.
int insertion_position(const TextLines& table, long long score);

// Drops the ninth entry and renews the ranks of the entries from `position` on, so that
// inserting the new line at `position` moves them one place down with matching ranks.
void make_room(TextLines& table, int position);
