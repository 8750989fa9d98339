// The high-score table's line layout, the insertion of a new result, and the table file's round trips.
#include "fixtures/as_a_player.h"
#include "table/library_error.h"
#include "table/locked_save.h"
#include "table/regular_file.h"
#include "table/score_table.h"
#include "table/text_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>
#include <unistd.h>

// Failures show the texts, not their bytes.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

constexpr long long largest = std::numeric_limits<long long>::max();

// The table as the game ships it; each score field is ten characters wide.
const char* const nine_entries =
    "1.    300       Ada\n"
    "2.    240       Basil\n"
    "3.    180       Clara\n"
    "4.    120       Dmitri\n"
    "5.    90        Elsie\n"
    "6.    60        Felix\n"
    "7.    30        Greta\n"
    "8.    15        Hugo\n"
    "9.    6         Iris";

// A fixture written as lines of text, one per "\n"-separated part.
TextLines table_of(const QString& text)
{
    TextLines table;
    if (text.isEmpty()) return table;
    for (const QString& line : text.split(QLatin1Char('\n'))) table.append(line);
    return table;
}

QString text_of(const TextLines& table) { return table.all().join(QLatin1Char('\n')); }

// What the main window does at the end of a game, with `name` already typed.
QString enter(const QString& table_text, long long score, const QString& name)
{
    TextLines table = table_of(table_text);
    const int position = insertion_position(table, score);
    if (position >= 0) {
        make_room(table, position);
        table.insert(position, build_score_line(position + 1, score, name));
    }
    return text_of(table);
}

// Reading a score

struct ReadCase {
    const char* name;
    QString line;
    std::optional<long long> score;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ScoreTableRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ScoreTableRead, scoreFieldIsADigitRunFromTheSeventhCharacterToTheFirstBlank)
{
    // Only a run of decimal digits is a score; everything else reads as no score at all,
    // so a damaged line cannot pass for a number it does not hold.
    EXPECT_EQ(read_score(GetParam().line), GetParam().score);
}

const ReadCase read_cases[] = {
    {"wellFormedLine", QStringLiteral("1.    300       Ada"), 300},
    {"nameWithBlanksAfterTheField", QStringLiteral("2.    240       Anna Lena"), 240},
    {"fieldRunningToTheEndOfTheLine", QStringLiteral("3.    180"), 180},
    {"scoreFillingTheWholeField", QStringLiteral("4.    1234567890 Max"), 1234567890},
    {"leadingZeros", QStringLiteral("5.    007       Bond"), 7},
    {"zero", QStringLiteral("6.    0         Zed"), 0},
    {"largestLongLong", QStringLiteral("1.    9223372036854775807 X"), largest},
    {"oneAboveTheLargestSaturates", QStringLiteral("1.    9223372036854775808 X"), largest},
    {"hugeDigitStringSaturates", QStringLiteral("1.    999999999999999999999999999999 X"), largest},
    {"blankWhereTheFieldStarts", QStringLiteral("1.     300      Ada"), std::nullopt},
    {"lineEndingBeforeTheField", QStringLiteral("1.    "), std::nullopt},
    {"shortLine", QStringLiteral("1. 3"), std::nullopt},
    {"emptyLine", QString(), std::nullopt},
    {"plusSign", QStringLiteral("1.    +5        Ada"), std::nullopt},
    {"minusSign", QStringLiteral("1.    -5        Ada"), std::nullopt},
    {"lettersInTheField", QStringLiteral("1.    12ab      Ada"), std::nullopt},
    {"nameWithoutABlankAfterTheNumber", QStringLiteral("1.    300Ada"), std::nullopt},
    {"tabAfterTheNumber", QStringLiteral("1.    300\tAda"), std::nullopt},
    {"letterAfterASaturatedNumber", QStringLiteral("1.    99999999999999999999x Ada"), std::nullopt},
    {"nonAsciiDigit", QStringLiteral("1.    3") + QChar(0x0663) + QStringLiteral("        Ada"), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Lines, ScoreTableRead, ::testing::ValuesIn(read_cases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Building a line

struct BuildCase {
    const char* name;
    int rank;
    long long score;
    QString player;
    QString line;
};

void PrintTo(const BuildCase& c, std::ostream* out) { *out << c.name; }

class ScoreTableBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(ScoreTableBuild, lineHoldsRankScoreFieldAndTheNameAsTheFileWillHoldIt)
{
    // The line in memory is exactly what the single-byte file holds, and its score reads
    // back as the score that was stored.
    const BuildCase& c = GetParam();
    const QString line = build_score_line(c.rank, c.score, c.player);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(read_score(line), c.score);
}

const BuildCase build_cases[] = {
    {"layout", 1, 300, QStringLiteral("Ada"), QStringLiteral("1.    300       Ada")},
    {"emptyNameEndsAfterTheFieldsBlanks", 9, 6, QString(), QStringLiteral("9.    6         ")},
    {"scoreAbove9999StoredInFull", 1, 123456, QStringLiteral("Max"), QStringLiteral("1.    123456    Max")},
    {"zeroScore", 5, 0, QStringLiteral("Zed"), QStringLiteral("5.    0         Zed")},
    {"blanksInTheNameKept", 3, 42, QStringLiteral(" Anna  Lena "), QStringLiteral("3.    42         Anna  Lena ")},
    {"controlCharactersRemoved", 2, 42, QStringLiteral("A\tB\r\nC") + QChar(0x01) + QChar(0x7F) + QChar(0x85) + QChar(0x9F) + "D",
     QStringLiteral("2.    42        ABCD")},
    {"unicodeLineSeparatorsRemoved", 2, 42, QStringLiteral("A") + QChar(0x2028) + "B" + QChar(0x2029) + "C",
     QStringLiteral("2.    42        ABC")},
    {"accentedLatin1Kept", 4, 99, QStringLiteral("J\u00f6rg \u00c7a\u00f1\u00e9"), QStringLiteral("4.    99        J\u00f6rg \u00c7a\u00f1\u00e9")},
    {"outsideLatin1Kept", 4, 99, QStringLiteral("\u0141ukasz \u20ac"), QStringLiteral("4.    99        \u0141ukasz \u20ac")},
    {"characterBeyondTheBasicPlaneKept", 4, 99, QStringLiteral("Ada\U0001F600"), QStringLiteral("4.    99        Ada\U0001F600")},
    {"scoreFillingTheFieldKeepsABlankBeforeTheName", 1, 1234567890, QStringLiteral("Max"),
     QStringLiteral("1.    1234567890 Max")},
};

INSTANTIATE_TEST_SUITE_P(Lines, ScoreTableBuild, ::testing::ValuesIn(build_cases),
                         [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

// Finding the place of a new result

struct PositionCase {
    const char* name;
    QString table;
    long long score;
    int position;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

class ScoreTablePosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(ScoreTablePosition, newResultGoesAboveTheFirstStrictlyLowerEntry)
{
    // Among equal scores the older entry stays first; an entry that holds no readable
    // score, or is missing, is a free place that any score above 0 takes.
    const PositionCase& c = GetParam();
    EXPECT_EQ(insertion_position(table_of(c.table), c.score), c.position);
}

const QString three_entries = QStringLiteral("1.    300       Ada\n2.    240       Basil\n3.    180       Clara");

const PositionCase position_cases[] = {
    {"newBest", nine_entries, 301, 0},
    {"equalToTheBestGoesBelowIt", nine_entries, 300, 1},
    {"equalToAMiddleEntryGoesBelowIt", nine_entries, 90, 5},
    {"betweenTwoEntries", nine_entries, 100, 4},
    {"beatingOnlyTheNinth", nine_entries, 7, 8},
    {"equalToTheNinthBeatsNothing", nine_entries, 6, -1},
    {"lowerThanAllBeatsNothing", nine_entries, 3, -1},
    {"zeroBeatsNothing", nine_entries, 0, -1},
    {"lineAfterTheNinthIsNeverBeaten", QString(nine_entries) + "\n10.   1         Extra", 5, -1},
    {"shortTableHasAFreePlaceAtItsEnd", three_entries, 5, 3},
    {"shortTableStillOrdersItsEntries", three_entries, 200, 2},
    {"zeroDoesNotTakeAFreePlace", three_entries, 0, -1},
    {"emptyTable", QString(), 1, 0},
    {"unreadableScoreIsAFreePlace",
     QStringLiteral("1.    300       Ada\n2.    abc       Basil\n3.    180       Clara"), 1, 1},
    {"higherScoreStillGoesAboveAnUnreadableLine",
     QStringLiteral("1.    300       Ada\n2.    abc       Basil"), 400, 0},
    {"lineTooShortIsAFreePlace", QStringLiteral("1.    300       Ada\n2."), 1, 1},
    {"saturatedScoreIsNeverBeaten", QStringLiteral("1.    99999999999999999999 Max\n2.    5         Bo"), largest, 1},
};

INSTANTIATE_TEST_SUITE_P(Tables, ScoreTablePosition, ::testing::ValuesIn(position_cases),
                         [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

// Entering a new result

struct EntryCase {
    const char* name;
    QString table;
    long long score;
    QString player;
    QString result;
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class ScoreTableEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ScoreTableEntry, newLineTakesItsPlaceAndTheEntriesBelowMoveDownWithRenewedRanks)
{
    // The ninth entry is the one that drops out; lines after the ninth are no entries and
    // stay as they are; a short table grows by the new line only.
    const EntryCase& c = GetParam();
    EXPECT_EQ(enter(c.table, c.score, c.player), c.result);
}

const EntryCase entry_cases[] = {
    {"newBestShiftsEveryEntryAndTheOldNinthGoes", nine_entries, 500, QStringLiteral("Zoe"),
     QStringLiteral("1.    500       Zoe\n"
                    "2.    300       Ada\n"
                    "3.    240       Basil\n"
                    "4.    180       Clara\n"
                    "5.    120       Dmitri\n"
                    "6.    90        Elsie\n"
                    "7.    60        Felix\n"
                    "8.    30        Greta\n"
                    "9.    15        Hugo")},
    {"equalScoreGoesBelowTheOlderEntry", nine_entries, 120, QStringLiteral("Nina"),
     QStringLiteral("1.    300       Ada\n"
                    "2.    240       Basil\n"
                    "3.    180       Clara\n"
                    "4.    120       Dmitri\n"
                    "5.    120       Nina\n"
                    "6.    90        Elsie\n"
                    "7.    60        Felix\n"
                    "8.    30        Greta\n"
                    "9.    15        Hugo")},
    {"positionEightReplacesOnlyTheNinthLine", nine_entries, 10, QStringLiteral("Last"),
     QStringLiteral("1.    300       Ada\n"
                    "2.    240       Basil\n"
                    "3.    180       Clara\n"
                    "4.    120       Dmitri\n"
                    "5.    90        Elsie\n"
                    "6.    60        Felix\n"
                    "7.    30        Greta\n"
                    "8.    15        Hugo\n"
                    "9.    10        Last")},
    {"noEntryBeatenLeavesTheTableAlone", nine_entries, 6, QStringLiteral("Nobody"), nine_entries},
    {"emptyNameEndsAfterTheScoreFieldsBlanks", nine_entries, 10, QString(),
     QString(nine_entries).section(QLatin1Char('\n'), 0, 7) + QStringLiteral("\n9.    10        ")},
    {"scoreAbove9999IsStoredInFull", nine_entries, 12345, QStringLiteral("Max"),
     QStringLiteral("1.    12345     Max\n"
                    "2.    300       Ada\n"
                    "3.    240       Basil\n"
                    "4.    180       Clara\n"
                    "5.    120       Dmitri\n"
                    "6.    90        Elsie\n"
                    "7.    60        Felix\n"
                    "8.    30        Greta\n"
                    "9.    15        Hugo")},
    {"linesAfterTheNinthSurvive", QString(nine_entries) + QStringLiteral("\n10.   1         Extra\n\n-- end --"), 200,
     QStringLiteral("Bea"),
     QStringLiteral("1.    300       Ada\n"
                    "2.    240       Basil\n"
                    "3.    200       Bea\n"
                    "4.    180       Clara\n"
                    "5.    120       Dmitri\n"
                    "6.    90        Elsie\n"
                    "7.    60        Felix\n"
                    "8.    30        Greta\n"
                    "9.    15        Hugo\n"
                    "10.   1         Extra\n"
                    "\n"
                    "-- end --")},
    {"shortTableGrowsByTheNewLineOnly", three_entries, 200, QStringLiteral("Bea"),
     QStringLiteral("1.    300       Ada\n2.    240       Basil\n3.    200       Bea\n4.    180       Clara")},
    {"shortTableTakesAResultBelowAllAtItsEnd", three_entries, 5, QStringLiteral("Bo"),
     QStringLiteral("1.    300       Ada\n2.    240       Basil\n3.    180       Clara\n4.    5         Bo")},
    {"emptyTableGetsItsFirstEntry", QString(), 7, QStringLiteral("Ada"), QStringLiteral("1.    7         Ada")},
    {"lineWithoutARankMovesDownUnchanged",
     QStringLiteral("1.    300       Ada\nno rank here\n3.    180       Clara"), 400, QStringLiteral("Zoe"),
     QStringLiteral("1.    400       Zoe\n2.    300       Ada\nno rank here\n4.    180       Clara")},
};

INSTANTIATE_TEST_SUITE_P(Tables, ScoreTableEntry, ::testing::ValuesIn(entry_cases),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// The steps the game has always taken around the name dialog: each entry from index 7 up to
// the position is copied one line down with its rank renewed, the line at the position is
// deleted, the new line is inserted there.
QStringList shifted_one_by_one(QStringList lines, int position, const QString& new_line)
{
    for (int j = table_entries - 2; j >= position; --j) lines[j + 1] = QString::number(j + 2) + lines[j].mid(1);
    lines.removeAt(position);
    lines.insert(position, new_line);
    return lines;
}

TEST(ScoreTableEntryOrder, makeRoomThenInsertEqualsShiftingEachEntryDownForEveryPosition)
{
    // Tables written by earlier versions must come out of an entry exactly as they would
    // have there, whatever the position.
    const QString text = QString(nine_entries) + QStringLiteral("\n10.   1         Extra");
    for (int position = 0; position < table_entries; ++position) {
        SCOPED_TRACE(position);
        const QString new_line = build_score_line(position + 1, 1000, QStringLiteral("New"));
        TextLines table = table_of(text);
        make_room(table, position);
        table.insert(position, new_line);
        EXPECT_EQ(table.all(), shifted_one_by_one(table_of(text).all(), position, new_line));
    }
}

// The table file

const QString table_file = QStringLiteral("back0001.bmp");

// A folder of its own for each file test; the table needs no pictures beside it.
class TableFolder {
public:
    TableFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~TableFolder()
    {
        QDir::setCurrent(previous_);
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::setPermissions(file(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TableFolder(const TableFolder&) = delete;
    TableFolder& operator=(const TableFolder&) = delete;

    QString file(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

struct FileReadCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

void PrintTo(const FileReadCase& c, std::ostream* out) { *out << c.name; }

class ScoreTableFileRead : public ::testing::TestWithParam<FileReadCase> {};

TEST_P(ScoreTableFileRead, crLfLoneCrAndLoneLfEachEndALine)
{
    // The file may come from any editor: every kind of line end reads as one line break,
    // and a missing break after the last line loses nothing.
    TableFolder dir;
    dir.write(table_file, GetParam().bytes);
    TextLines table;
    table.load_from_file(table_file);
    EXPECT_EQ(table.all(), GetParam().lines);
}

const QStringList two_entries = {QStringLiteral("1.    300       Ada"), QStringLiteral("2.    240       Basil")};

const FileReadCase file_read_cases[] = {
    {"crLfAfterEveryLine", "1.    300       Ada\r\n2.    240       Basil\r\n", two_entries},
    {"noLineBreakAfterTheLastLine", "1.    300       Ada\r\n2.    240       Basil", two_entries},
    {"loneLf", "1.    300       Ada\n2.    240       Basil\n", two_entries},
    {"loneCr", "1.    300       Ada\r2.    240       Basil\r", two_entries},
    {"mixedLineEnds", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
    {"emptyLinesKept", "a\r\n\r\n\nb", {"a", "", "", "b"}},
    {"crBeforeCrLfIsAnEmptyLine", "a\r\r\nb", {"a", "", "b"}},
    {"latin1AccentsAreSingleBytes", "1.    50        J\xf6rg \xc7" "a\r\n", {QStringLiteral("1.    50        J\u00f6rg \u00c7a")}},
    {"validUtf8ReadsAsUtf8", "1.    50        \xc5\x81ukasz\r\n2.    40        \xf0\x9f\x8e\x89\r\n",
     {QStringLiteral("1.    50        \u0141ukasz"), QStringLiteral("2.    40        \U0001F389")}},
    // One byte that is not UTF-8 makes the whole file the Latin-1 it has always been.
    {"utf8BesideLatin1ReadsAllAsLatin1", "\xc5\x81\r\n\xf6", {QStringLiteral("\u00c5\u0081"), QStringLiteral("\u00f6")}},
};

INSTANTIATE_TEST_SUITE_P(Files, ScoreTableFileRead, ::testing::ValuesIn(file_read_cases),
                         [](const ::testing::TestParamInfo<FileReadCase>& info) { return std::string(info.param.name); });

TEST(ScoreTableFile, savedTableEndsEveryLineWithCrLfAndKeepsAccentsAsSingleBytes)
{
    // A table that arrived without a final line break gets CR LF after every line with the
    // next entry, and reads back as the table in memory.
    TableFolder dir;
    dir.write(table_file, "1.    300       J\xf6rg\r\n2.    240       Basil");
    TextLines table;
    table.load_from_file(table_file);
    const int position = insertion_position(table, 250);
    make_room(table, position);
    table.insert(position, build_score_line(position + 1, 250, QStringLiteral("Zo\u00eb")));

    table.save_to_file(table_file);

    EXPECT_EQ(dir.read(table_file),
              QByteArray("1.    300       J\xf6rg\r\n2.    250       Zo\xeb\r\n3.    240       Basil\r\n"));
    TextLines reread;
    reread.load_from_file(table_file);
    EXPECT_EQ(reread.all(), table.all());
}

// Names in any script: the file's bytes after a save

struct EncodingCase {
    const char* name;
    QByteArray old_file;
    QString player;
    QByteArray saved;
};

void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.name; }

class ScoreTableEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(ScoreTableEncoding, aTableStaysLatin1UntilANameNeedsUtf8AndReadsBackAsTyped)
{
    const EncodingCase& c = GetParam();
    TableFolder dir;
    dir.write(table_file, c.old_file);
    TextLines table;
    table.load_from_file(table_file);
    const int position = insertion_position(table, 250);
    make_room(table, position);
    table.insert(position, build_score_line(position + 1, 250, c.player));

    table.save_to_file(table_file);

    EXPECT_EQ(dir.read(table_file), c.saved);
    TextLines reread;
    reread.load_from_file(table_file);
    EXPECT_EQ(reread.line(1), QStringLiteral("2.    250       ") + c.player);
    EXPECT_EQ(reread.all(), table.all());
}

const QByteArray latin1_table = "1.    300       J\xf6rg\r\n2.    240       Basil\r\n";
const QByteArray utf8_table = "1.    300       J\xc3\xb6rg\r\n2.    240       \xc5\x81ukasz\r\n";

const EncodingCase encoding_cases[] = {
    {"latin1NameKeepsAnOldTableSingleByte", latin1_table, QStringLiteral("Zo\u00eb"),
     "1.    300       J\xf6rg\r\n2.    250       Zo\xeb\r\n3.    240       Basil\r\n"},
    {"polishNameMakesTheFileUtf8", latin1_table, QStringLiteral("\u0141ukasz"),
     "1.    300       J\xc3\xb6rg\r\n2.    250       \xc5\x81ukasz\r\n3.    240       Basil\r\n"},
    {"greekName", latin1_table, QStringLiteral("\u0395\u03bb\u03ad\u03bd\u03b7"),
     "1.    300       J\xc3\xb6rg\r\n2.    250       \xce\x95\xce\xbb\xce\xad\xce\xbd\xce\xb7\r\n3.    240       Basil\r\n"},
    {"japaneseName", latin1_table, QStringLiteral("\u5c71\u7530"),
     "1.    300       J\xc3\xb6rg\r\n2.    250       \xe5\xb1\xb1\xe7\x94\xb0\r\n3.    240       Basil\r\n"},
    {"emojiName", latin1_table, QStringLiteral("Ada \U0001F389"),
     "1.    300       J\xc3\xb6rg\r\n2.    250       Ada \xf0\x9f\x8e\x89\r\n3.    240       Basil\r\n"},
    // As Latin-1 bytes these two letters would read back as UTF-8 "é".
    {"latin1LettersThatWouldReadAsUtf8", "1.    300       Ada\r\n2.    240       Basil\r\n", QStringLiteral("\u00c3\u00a9"),
     "1.    300       Ada\r\n2.    250       \xc3\x83\xc2\xa9\r\n3.    240       Basil\r\n"},
    {"utf8TableStaysUtf8WhileANameNeedsIt", utf8_table, QStringLiteral("Zo\u00eb"),
     "1.    300       J\xc3\xb6rg\r\n2.    250       Zo\xc3\xab\r\n3.    240       \xc5\x81ukasz\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Files, ScoreTableEncoding, ::testing::ValuesIn(encoding_cases),
                         [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

struct SaveCase {
    const char* name;
    // Prepares a place for the save; returns the file name to save to.
    QString (*prepare)(const TableFolder& dir);
    bool needs_permissions;
    std::vector<std::pair<SaveStep, int>> faults;  // the steps that fail, with their errno
    bool raises;                                    // whether the save reports a failure
    bool holds_new;                                 // whether the file reads as the new table afterwards
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

QString table_beside(const TableFolder& dir)
{
    dir.write(QStringLiteral("back0001.bmp"), "1.    300       Ada\r\n");
    return dir.file(QStringLiteral("back0001.bmp"));
}

QString table_in_read_only_folder(const TableFolder& dir)
{
    QDir().mkdir(dir.file(QStringLiteral("locked")));
    dir.write(QStringLiteral("locked/back0001.bmp"), "1.    300       Ada\r\n");
    QFile::setPermissions(dir.file(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
    return dir.file(QStringLiteral("locked/back0001.bmp"));
}

// The file name leaves no room for a temporary named after the whole of it.
QString table_with_the_longest_name(const TableFolder& dir)
{
    const QString name = QString(250, QLatin1Char('t'));
    dir.write(name, "1.    300       Ada\r\n");
    return dir.file(name);
}

class ScoreTableFileSave : public ::testing::TestWithParam<SaveCase> {
protected:
    ~ScoreTableFileSave() override { set_save_fault({}); }
};

TEST_P(ScoreTableFileSave, aFailedStepRaisesFileWriteErrorAndLeavesTheOldFileWholeWithNoTemporaryBehind)
{
    // The table file is the only record of the high scores: a save that cannot complete
    // must say so, must not leave a truncated or mixed file, and must not litter the folder.
    // Where no temporary can be made beside the file, the file is rewritten in place.
    const SaveCase& c = GetParam();
    if (c.needs_permissions && also_as_a_player()) return;
    TableFolder dir;
    const QByteArray old_bytes = "1.    300       Ada\r\n";
    const QString name = c.prepare(dir);
    const QStringList entries_before = QDir(QFileInfo(name).path()).entryList(QDir::AllEntries | QDir::Hidden);
    set_save_fault([&c](SaveStep at) {
        for (const auto& [step, error] : c.faults)
            if (step == at) return error;
        return 0;
    });
    TextLines table = table_of(nine_entries);

    try {
        table.save_to_file(name);
        EXPECT_FALSE(c.raises) << "the save succeeded";
    } catch (const FileWriteError& error) {
        EXPECT_TRUE(c.raises) << error.what();
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot write file"))) << error.what();
        const QString reason = system_reason(c.faults.back().second) + QLatin1Char(')');
        EXPECT_TRUE(error.message().endsWith(reason)) << error.what();
    }
    set_save_fault({});
    EXPECT_EQ(TextLines::read_file(name).bytes, c.holds_new ? TextLines::file_bytes(table.all()) : old_bytes);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.holds_new ? TextLines::file_bytes(table.all()) : old_bytes) << "not cut back";
    EXPECT_EQ(QDir(QFileInfo(name).path()).entryList(QDir::AllEntries | QDir::Hidden), entries_before);
}

TEST(ScoreTableFileInPlace, aFailedRewriteInPlacePutsBackTheLongerOldFile)
{
    // Rewritten in place, a shorter table is cut to its length only once it is synced: a
    // failure before that puts the old bytes back, so the file is never left shorter.
    TableFolder dir;
    const QByteArray old_bytes = QByteArray(nine_entries) + "a tenth line that the new table no longer has\r\n";
    dir.write(table_file, old_bytes);
    TextLines table = table_of(nine_entries);
    for (const SaveStep step : {SaveStep::write, SaveStep::sync}) {
        set_save_fault([step](SaveStep at) { return at == SaveStep::temporary ? EACCES : at == step ? ENOSPC : 0; });
        EXPECT_THROW(table.save_to_file(table_file), FileWriteError);
        EXPECT_EQ(dir.read(table_file), old_bytes);
    }
    set_save_fault({});
    table.save_to_file(table_file);
    EXPECT_EQ(dir.read(table_file), TextLines::file_bytes(table.all()));
}

TEST(ScoreTableFileLongPath, aFolderWhosePathIsLongerThanAPathMayBeIsSavedBesideTheTableAsAnyOther)
{
    // The save works relative to the folder, so a folder deep enough that its path no longer
    // fits in PATH_MAX still gets a temporary and a rename, never a silent rewrite in place.
    TableFolder dir;
    const QByteArray level(200, 'd');
    int depth = 0;
    for (; depth < 22; ++depth) {
        ASSERT_EQ(::mkdir(level.constData(), 0700), 0);
        ASSERT_EQ(::chdir(level.constData()), 0);
    }
    const auto climb_out = [&depth, &level] {
        ::unlink(table_file.toLatin1().constData());
        for (; depth > 0; --depth) {
            if (::chdir("..") != 0 || ::rmdir(level.constData()) != 0) break;
        }
    };
    QFile old_file(table_file);
    ASSERT_TRUE(old_file.open(QIODevice::WriteOnly));
    old_file.write("1.    300       Ada\r\n");
    old_file.close();
    struct stat before {};
    ASSERT_EQ(::stat(table_file.toLatin1().constData(), &before), 0);
    TextLines table = table_of(nine_entries);
    EXPECT_NO_THROW(table.save_to_file(table_file));
    struct stat after {};
    EXPECT_EQ(::stat(table_file.toLatin1().constData(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "rewritten in place";
    EXPECT_EQ(TextLines::read_file(table_file).bytes, TextLines::file_bytes(table.all()));
    climb_out();
    EXPECT_EQ(depth, 0);
}

constexpr auto in_place = std::make_pair(SaveStep::temporary, EACCES);

const SaveCase save_cases[] = {
    {"readOnlyFolderIsRewrittenInPlace", table_in_read_only_folder, true, {}, false, true},
    {"aLongNameStillGetsATemporary", table_with_the_longest_name, false, {}, false, true},
    {"aFolderThatRefusesTheTemporaryIsRewrittenInPlace", table_beside, false, {in_place}, false, true},
    {"failingToTakeTheLock", table_beside, false, {{SaveStep::lock, EIO}}, true, false},
    {"failingToOpenTheTable", table_beside, false, {{SaveStep::open, EACCES}}, true, false},
    {"failingToCreateTheTemporary", table_beside, false, {{SaveStep::temporary, EIO}}, true, false},
    // Rewriting the file itself keeps its owner, group and permission bits.
    {"failingToKeepTheOwnerIsRewrittenInPlace", table_beside, false, {{SaveStep::owner, EIO}}, false, true},
    {"failingToKeepTheOwnerOrToRewriteInPlace", table_beside, false, {{SaveStep::owner, EIO}, {SaveStep::write, EIO}},
     true, false},
    {"failingToWrite", table_beside, false, {{SaveStep::write, EIO}}, true, false},
    {"failingToSync", table_beside, false, {{SaveStep::sync, EIO}}, true, false},
    {"failingToFlush", table_beside, false, {{SaveStep::flush, EIO}}, true, false},
    {"failingToRename", table_beside, false, {{SaveStep::rename, EIO}}, true, false},
    {"failingToWriteInPlace", table_beside, false, {in_place, {SaveStep::write, EIO}}, true, false},
    {"failingToSyncInPlace", table_beside, false, {in_place, {SaveStep::sync, EIO}}, true, false},
    // Once the new content is written and synced, a failure of the close cannot take it back:
    // the file holds the new table, and the failure says it may have landed.
    {"failingToCloseInPlaceAfterTheSync", table_beside, false, {in_place, {SaveStep::flush, EIO}}, true, true},
};

INSTANTIATE_TEST_SUITE_P(Steps, ScoreTableFileSave, ::testing::ValuesIn(save_cases),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

}  // namespace
