// The layout of a high-score table line: reading its score, building a new line, making room for it.
#include "table/score_table.h"

#include <QStringView>

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype score_column = 6;
constexpr int score_width = 10;
const QLatin1String after_rank(".    ");

bool is_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool has_rank(const QString& line) { return line.size() >= 2 && is_digit(line[0]) && line[1] == QLatin1Char('.'); }

bool is_line_break(char32_t code) { return code == 0x2028 || code == 0x2029; }

// A line break or a control character would split or garble the table file.
QString file_safe(const QString& name)
{
    QString result;
    for (const char32_t code : name.toUcs4()) {
        if (QChar::category(code) == QChar::Other_Control || is_line_break(code)) continue;
        result += QString::fromUcs4(&code, 1);
    }
    return result;
}

}  // namespace

std::optional<long long> read_score(const QString& line)
{
    if (line.size() <= score_column) return std::nullopt;
    qsizetype end = line.indexOf(QLatin1Char(' '), score_column);
    if (end < 0) end = line.size();
    const QStringView field = QStringView(line).mid(score_column, end - score_column);
    if (field.isEmpty()) return std::nullopt;

    constexpr long long largest = std::numeric_limits<long long>::max();
    long long value = 0;
    for (const QChar c : field) {
        if (!is_digit(c)) return std::nullopt;
        const int digit = c.unicode() - '0';
        value = value > (largest - digit) / 10 ? largest : value * 10 + digit;
    }
    return value;
}

QString build_score_line(int rank, long long score, const QString& name)
{
    const QString digits = QString::number(score);
    // A score that fills the whole field would run into the name and no longer read back.
    const QString field = digits.size() < score_width ? digits.leftJustified(score_width) : digits + QLatin1Char(' ');
    return QString::number(rank) + after_rank + field + file_safe(name);
}

int insertion_position(const TextLines& table, long long score)
{
    for (int i = 0; i < table_entries; ++i) {
        const std::optional<long long> held = i < table.count() ? read_score(table.line(i)) : std::nullopt;
        if (held ? *held < score : score > 0) return i;
    }
    return -1;
}

void make_room(TextLines& table, int position)
{
    if (position < 0 || position >= table_entries) return;
    // Renewing the ranks in place and dropping the ninth line leaves the same lines as
    // shifting each entry down and deleting the one at `position`, without inventing
    // lines in a table that holds fewer than nine.
    for (int j = std::min(table_entries - 2, table.count() - 1); j >= position; --j) {
        const QString line = table.line(j);
        if (has_rank(line)) table.set_line(j, QString::number(j + 2) + line.mid(1));
    }
    if (table.count() >= table_entries) table.remove(table_entries - 1);
}
