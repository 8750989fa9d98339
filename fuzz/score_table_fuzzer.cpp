// Fuzzes reading the high-score table and entering a score: any bytes as the file, any score and name.
//
// An input is a little-endian 32-bit score, one byte giving the length of the name, the name
// in UTF-8 as the player might type it, and then the table file's bytes. Each run does what
// the end of a game does with them, saves the table, reads it back and checks what the
// table's rules promise; a broken promise aborts, so libFuzzer keeps the input.
#include "table/library_error.h"
#include "table/score_table.h"
#include "table/text_lines.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

void require(bool holds, const char* promise)
{
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

bool has_rank(const QString& line)
{
    return line.size() >= 2 && line[0] >= QLatin1Char('0') && line[0] <= QLatin1Char('9') && line[1] == QLatin1Char('.');
}

const QString& table_file()
{
    static QTemporaryDir dir;
    static const QString name = dir.filePath(QStringLiteral("back0001.bmp"));
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5) return 0;
    std::int32_t score = 0;
    std::memcpy(&score, data, 4);
    const std::size_t name_length = std::min<std::size_t>(data[4], size - 5);
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data + 5), static_cast<qsizetype>(name_length));
    const QByteArray bytes(reinterpret_cast<const char*>(data + 5 + name_length), static_cast<qsizetype>(size - 5 - name_length));

    // Reading: the file's lines are the bytes split at every kind of line end.
    {
        QFile out(table_file());
        require(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size(), "fixture written");
    }
    TextLines table;
    table.load_from_file(table_file());
    require(table.all() == TextLines::split_lines(bytes), "the file reads as its split lines");
    for (const QString& line : table.all())
        require(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), "no line holds a line end");
    const QStringList before = table.all();

    // The scan: the first of the nine entries that the score beats.
    const int position = insertion_position(table, score);
    require(position >= -1 && position < table_entries, "the position is an entry or none");
    const int scanned = position < 0 ? table_entries : position;
    for (int i = 0; i < scanned; ++i) {
        const std::optional<long long> held = read_score(table.line(i));
        require(held ? *held >= score : score <= 0, "every entry above the position holds its place");
    }
    if (position < 0) return 0;
    const std::optional<long long> beaten = read_score(table.line(position));
    require(beaten ? *beaten < score : score > 0, "the entry at the position is beaten");

    // The entry, as the end of a game makes it.
    make_room(table, position);
    const QString line = build_score_line(position + 1, score, name);
    table.insert(position, line);
    require(line.startsWith(QString::number(position + 1) + QLatin1String(".    ")), "the line starts with its rank");
    require(read_score(line) == std::optional<long long>(score), "the line reads back as its score");
    require(TextLines::split_lines(TextLines::file_bytes({line})) == QStringList{line}, "the line fits the file");

    const QStringList after = table.all();
    require(after.size() == (before.size() >= table_entries ? before.size() : before.size() + 1), "one line in, the ninth out");
    for (int i = 0; i < position; ++i) require(after[i] == before[i], "the entries above stay");
    for (int j = position + 1; j < std::min<int>(after.size(), table_entries); ++j) {
        const QString& moved = before[j - 1];
        const QString renewed = has_rank(moved) ? QString::number(j + 1) + moved.mid(1) : moved;
        require(after[j] == renewed, "the entries below move down with renewed ranks");
    }
    for (int i = table_entries; i < after.size(); ++i) require(after[i] == before[i], "lines after the ninth stay");

    // Saving and reading back gives the same table.
    table.save_to_file(table_file());
    TextLines reread;
    reread.load_from_file(table_file());
    require(reread.all() == after, "the saved table reads back as it was");
    return 0;
}
