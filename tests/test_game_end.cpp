// The end of a game through the real windows: the high-score table, the name entry, game over, restart.
#include "app/main_window.h"
#include "dialogs/enter_name.h"
#include "dialogs/hscores.h"
#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
#include "fixtures/game_fixture.h"
#include "fixtures/main_window_fixture.h"
#include "fixtures/modal.h"
#include "table/text_lines.h"
#include "view/lcd.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// The three names are compared with what metaObject()->className() reports for the windows, so
// renaming one of those classes breaks the comparisons here while the code still compiles.
const char* const name_dialog = "Tname_enter";
const char* const table_window = "THighscores";
const char* const game_over = "TDlg";

// Every window that opens is answered by a handler in answers. One queued with then() takes the
// next window, and the one set with otherwise() takes the rest, so a game's end runs through its
// modal windows with nobody at the keyboard.
class GameEnd : public MainWindowFixture {
protected:
    GameEnd()
    {
        answers.otherwise([](QWidget* window) { press_default(window); });
    }

    // Ends the game with `score` through New Game; the player types `name` when asked.
    void end_game(int score, const QString& name)
    {
        // The score must be set before reset(), which decides from it whether a name is asked for.
        Form1->engine->set_score(score);
        // The name is captured by value because the handler stays installed after this function
        // returns and may answer windows of a later game end.
        answers.otherwise([name](QWidget* window) {
            if (window->metaObject()->className() != QLatin1String(name_dialog)) return press_default(window);
            auto* field = name_enter->name_field();
            field->setText(name);
            QTest::keyClick(field, Qt::Key_Return);
        });
        // This returns only after the windows have been answered and the next game is on the
        // board, so callers can check the results straight away.
        Form1->reset();
    }

    ModalAnswers answers;
};

// One row of the table test: the bytes of the score file before the game ends, the score and name
// entered, and the bytes expected afterwards. The player is UTF-8 text, while table and expected
// are raw bytes in whatever encoding the file uses.
struct TableCase {
    const char* name;
    QByteArray table;
    int score;
    const char* player;
    QByteArray expected;  // empty: the file stays as it was and no name is asked for
};

// The place takes 6 columns, the score is padded to 10, and the name begins at column 17. A new
// score goes above the first entry it strictly beats: 240 lands third, below Basil's 240, then
// Clara moves to fourth and Iris, with 6, drops off. A score of 6 only equals Iris's, so nothing
// changes. Rows that derive their result from nine_entries copy it first, since replace() edits
// the array in place.
const TableCase table_cases[] = {
    {"anEqualScoreGoesBelowTheOlderEntry", nine_entries, 240, "Zoe",
     "1.    300       Ada\r\n2.    240       Basil\r\n3.    240       Zoe\r\n4.    180       Clara\r\n"
     "5.    120       Dmitri\r\n6.    90        Elsie\r\n7.    60        Felix\r\n8.    30        Greta\r\n"
     "9.    15        Hugo\r\n"},
    {"aScoreThatBeatsNoEntryChangesNothing", nine_entries, 6, "Zoe", ""},
    {"aNewBestMovesEveryEntryDownAndDropsTheNinth", nine_entries, 1000, "Zoe",
     "1.    1000      Zoe\r\n2.    300       Ada\r\n3.    240       Basil\r\n4.    180       Clara\r\n"
     "5.    120       Dmitri\r\n6.    90        Elsie\r\n7.    60        Felix\r\n8.    30        Greta\r\n"
     "9.    15        Hugo\r\n"},
    {"theNinthPlaceReplacesOnlyTheLastLine", nine_entries, 10, "Zoe",
     QByteArray(nine_entries).replace("9.    6         Iris", "9.    10        Zoe")},
    {"anEmptyNameEndsAfterTheScoreFieldsBlanks", nine_entries, 10, "",
     QByteArray(nine_entries).replace("9.    6         Iris", "9.    10        ")},
    {"aTableWithoutAFinalLineBreakGetsOneOnEveryLine", nine_entries.chopped(2), 10, "Zoe",
     QByteArray(nine_entries).replace("9.    6         Iris", "9.    10        Zoe")},
    {"loneLineFeedsAreReadAsLineEnds", QByteArray(nine_entries).replace("\r\n", "\n"), 10, "Zoe",
     QByteArray(nine_entries).replace("9.    6         Iris", "9.    10        Zoe")},
    {"loneCarriageReturnsAreReadAsLineEnds", QByteArray(nine_entries).replace("\r\n", "\r"), 10, "Zoe",
     QByteArray(nine_entries).replace("9.    6         Iris", "9.    10        Zoe")},
    {"linesAfterTheNinthSurvive", nine_entries + "extra words\r\n\r\nlast\r\n", 10, "Zoe",
     QByteArray(nine_entries).replace("9.    6         Iris", "9.    10        Zoe") + "extra words\r\n\r\nlast\r\n"},
    {"aScoreAboveTheCountersFourDigitsIsStoredInFull", nine_entries, 12345, "Zoe",
     "1.    12345     Zoe\r\n2.    300       Ada\r\n3.    240       Basil\r\n4.    180       Clara\r\n"
     "5.    120       Dmitri\r\n6.    90        Elsie\r\n7.    60        Felix\r\n8.    30        Greta\r\n"
     "9.    15        Hugo\r\n"},
    {"lineBreaksAndControlsInANameAreDropped", nine_entries, 10, "Zo\te\r\nB\x7f",
     QByteArray(nine_entries).replace("9.    6         Iris", "9.    10        ZoeB")},
    {"anAccentedNameKeepsTheTableLatin1", nine_entries, 10, "Zo\u00eb",
     QByteArray(nine_entries).replace("9.    6         Iris", "9.    10        Zo\xeb")},
    {"aNameInAnotherScriptIsKeptInUtf8", nine_entries, 10, "Zo\u00eb \u96ea",
     QByteArray(nine_entries).replace("9.    6         Iris", "9.    10        Zo\xc3\xab \xe9\x9b\xaa")},
    {"aShortTableTakesTheNewLineInItsNextPlace", "1.    300       Ada\r\n2.    240       Basil\r\n", 5, "Zoe",
     "1.    300       Ada\r\n2.    240       Basil\r\n3.    5         Zoe\r\n"},
    {"aLineWithoutAReadableScoreIsAFreePlace",
     "1.    300       Ada\r\n2.\r\n3.    abc       Clara\r\n", 1, "Zoe",
     "1.    300       Ada\r\n2.    1         Zoe\r\n3.\r\n4.    abc       Clara\r\n"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TableCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

// Each case needs windows of its own: one process-wide set of windows per test.
class GameEndTable : public GameEnd, public ::testing::WithParamInterface<TableCase> {};

TEST_P(GameEndTable, entersTheScoreAsTheTableRulesSay)
{
    const TableCase& c = GetParam();
    dir.write(QStringLiteral("back0001.bmp"), c.table);
    start();
    end_game(c.score, QString::fromUtf8(c.player));
    // An empty expectation is a marker, so a case cannot use it to ask for an emptied file.
    if (c.expected.isEmpty()) {
        EXPECT_EQ(answers.windows_seen(), QStringList{game_over});
        EXPECT_EQ(dir.read(QStringLiteral("back0001.bmp")), c.table);
    } else {
        EXPECT_EQ(answers.windows_seen(), (QStringList{name_dialog, table_window, game_over}));
        EXPECT_EQ(dir.read(QStringLiteral("back0001.bmp")), c.expected);
        // The open table must agree with the file, line by line, and not just look right after a
        // reload.
        EXPECT_EQ(Highscores->table().all(), TextLines::split_lines(c.expected));
    }
    // Whether or not the score qualified, a new game has begun: score and counter are at zero and
    // the first three balls are out.
    EXPECT_EQ(Form1->engine->score, 0);
    EXPECT_EQ(Form1->score_counter->get_number(), 0);
    EXPECT_EQ(Form1->engine->ball_count, 3);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(GameEnd, GameEndTable, ::testing::ValuesIn(table_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameEnd, theSecondQualifyingPlayerFindsThePreviousName)
{
    dir.write(QStringLiteral("back0001.bmp"), nine_entries);
    start();
    end_game(500, QStringLiteral("Zoe"));
    QString prefilled;
    Form1->engine->set_score(400);
    // This handler takes only the first window, the name dialog, and accepts it without typing.
    // The 400 can therefore be stored under Zoe only if the dialog was already filled in.
    answers.then([&prefilled](QWidget* window) {
        prefilled = name_enter->name();
        press_default(window);
    });
    Form1->reset();
    EXPECT_EQ(prefilled, QStringLiteral("Zoe"));
    EXPECT_TRUE(dir.read(QStringLiteral("back0001.bmp")).startsWith("1.    500       Zoe\r\n2.    400       Zoe\r\n"));
}

TEST_F(GameEnd, aTableThatCannotBeSavedIsReportedAndTheGameStillEnds)
{
    start();
    // A folder where the file was: the new table cannot be renamed into place, even as root.
    QFile::remove(dir.file(QStringLiteral("back0001.bmp")));
    QDir(dir.path()).mkdir(QStringLiteral("back0001.bmp"));
    end_game(500, QStringLiteral("Zoe"));
    // The failure is reported between the name dialog and the table, and it does not cut the
    // sequence short.
    EXPECT_EQ(answers.windows_seen(), (QStringList{name_dialog, "QMessageBox", table_window, game_over}));
    EXPECT_TRUE(answers.messages().value(0).startsWith(QStringLiteral("Cannot write file back0001.bmp")))
        << answers.messages().value(0).toStdString();
    // The table in memory holds the new entry even though the file could not be replaced.
    EXPECT_EQ(Highscores->table().line(0), QStringLiteral("1.    500       Zoe"));
    EXPECT_EQ(Form1->engine->ball_count, 3);
}

TEST_F(GameEnd, aFullBoardEndsTheGameAndTheNextStartsWithTheKindsThePreviewShowed)
{
    start();
    std::string text = no_line_board;
    // Freeing the last square leaves room for one ball, so a single spawn fills the board.
    text.back() = '.';
    ASSERT_TRUE(set_board(*Form1->engine, text));
    std::vector<int> previewed;
    // The preview is read while the game-over window is still open, because the next game draws a
    // new one once it closes.
    answers.then([&previewed](QWidget* window) {
        previewed = {Form1->engine->preview[0], Form1->engine->preview[1], Form1->engine->preview[2]};
        press_default(window);
    });
    Form1->engine->spawn_ball();  // fills the board
    EXPECT_EQ(answers.windows_seen(), QStringList{game_over});
    EXPECT_EQ(Form1->engine->ball_count, 3);
    std::vector<int> kinds;
    for (TMyImage* cell : cells)
        if (cell->value != 0) kinds.push_back(color_value::kind_of(cell->value));
    // Cells come in board order and the preview in its own order, so both are sorted. Duplicates
    // stay, so two balls of one kind must appear twice on each side.
    std::sort(kinds.begin(), kinds.end());
    std::sort(previewed.begin(), previewed.end());
    EXPECT_EQ(kinds, previewed);
}

TEST_F(GameEnd, newGameDuringAWalkStopsItAndTheNewBoardTakesClicksAtOnce)
{
    start();
    ASSERT_TRUE(set_board(*Form1->engine, "r......../........./........./........./........./........./........./........./........."));
    QTest::mouseClick(cells[0], Qt::LeftButton);
    QTest::mouseClick(cells[80], Qt::LeftButton);
    ASSERT_TRUE(Form1->engine->moving);
    // Two steps by hand leave the ball part of the way along its route when New Game arrives.
    Form1->move();
    Form1->move();
    answers.then([](QWidget* window) { press_default(window); });
    Form1->reset();
    EXPECT_FALSE(Form1->engine->moving);
    EXPECT_EQ(Form1->engine->selected, nullptr);
    EXPECT_FALSE(Form1->engine->route->not_empty());
    EXPECT_EQ(Form1->engine->ball_count, 3);
    const int ball = Form1->engine->spawned[1];
    // A click that selects a new ball shows that the board accepts input again and that nothing of
    // the old walk holds it back.
    QTest::mouseClick(cells[ball], Qt::LeftButton);
    EXPECT_EQ(Form1->engine->selected, cells[ball]);
}

TEST_F(GameEnd, aWalkThatFillsTheBoardWhileTheNameIsAskedForDoesNotStartASecondEnd)
{
    dir.write(QStringLiteral("back0001.bmp"), nine_entries);
    start();
    std::string text = no_line_board;
    // Squares 78, 79 and 80 become free, leaving 78 balls. The ball on 77 walks to 80, which frees
    // 77, and three spawns then bring the count to 81.
    for (int i = 0; i < 3; ++i) text[text.size() - 1 - i] = '.';
    ASSERT_TRUE(set_board(*Form1->engine, text));
    Form1->engine->set_score(500);
    QTest::mouseClick(cells[77], Qt::LeftButton);
    QTest::mouseClick(cells[80], Qt::LeftButton);
    ASSERT_TRUE(Form1->engine->moving);
    int balls_while_asking = 0;
    answers.then([&balls_while_asking](QWidget* window) {
        // The walk goes on behind the dialog, arrives, and its three spawns fill the board.
        for (int i = 0; i < 100 && Form1->engine->moving; ++i) QTest::qWait(20);
        // The extra wait gives the spawns, and a second end if one were started, time to show up
        // before the count is taken. The loop above gives up after about two seconds, so a stuck
        // walk fails the test instead of hanging it.
        QTest::qWait(100);
        balls_while_asking = Form1->engine->ball_count;
        name_enter->name_field()->setText(QStringLiteral("Zoe"));
        press_default(window);
    });
    Form1->reset();
    EXPECT_EQ(balls_while_asking, 81);
    // A second end would add windows to this list and might enter Zoe twice, which the count in
    // the file would show.
    EXPECT_EQ(answers.windows_seen(), (QStringList{name_dialog, table_window, game_over}));
    EXPECT_EQ(Form1->engine->ball_count, 3);
    EXPECT_EQ(Form1->engine->score, 0);
    EXPECT_EQ(Form1->score_counter->get_number(), 0);
    EXPECT_EQ(dir.read(QStringLiteral("back0001.bmp")).count("Zoe"), 1);
    // The balls are also counted on the squares themselves, since ball_count could read 3 while
    // old balls were still shown.
    int balls = 0;
    for (TMyImage* cell : cells) balls += cell->value != 0;
    EXPECT_EQ(balls, 3);
}

}  // namespace
