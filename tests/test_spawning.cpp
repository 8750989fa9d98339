// The random source and spawning: the generator's numbers, the first balls, the preview and the ring.
#include "engine/random_source.h"
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
#include "fixtures/first_board.h"
#include "fixtures/game_fixture.h"

#include <vector>

namespace {

// Checks the random source on its own, then spawning through the game fixture, whose expected
// cells and colours follow from the same number run. The generator's state and clock are shared by
// the whole program, so the tests that change them put them back. The last tests fill the board
// and follow a spawn through game over into a fresh board of three balls.
struct RandomCase {
    const char* name;
    std::uint64_t start;
    std::vector<int> values;
};

TEST(RandomSource, followsItsRecurrenceFromAnyState)
{
    const RandomCase cases[] = {
        {"unseeded", 1, {346, 13854878, 1621890440, 816282396}},
        {"seededWith1000", 1000, {346000, 969630551, 1731648692, 1320214218}},
    };
    for (const RandomCase& c : cases) {
        SCOPED_TRACE(c.name);
        set_random_state(c.start);
        for (int expected : c.values) EXPECT_EQ(next_random(), expected);
    }
    set_random_state(1);
}

TEST(RandomSource, reseedingTakesTheClocksSecondsAndRandomBelowZeroDrawsNothing)
{
    set_clock([] { return 0xffffffffu; });
    reseed_from_clock();
    EXPECT_EQ(random_state(), 0xffffffffu);
    EXPECT_EQ(random_below(0), 0);
    // An unchanged state proves that the call for 0 returned without using up a number.
    EXPECT_EQ(random_state(), 0xffffffffu);
    use_calendar_clock();
    set_random_state(1);
}

using Spawning = GameFixture;

TEST_F(Spawning, theFirstPreviewIsAlwaysYellowBlueBlue)
{
    EXPECT_EQ(game().preview[0], 4);
    EXPECT_EQ(game().preview[1], 3);
    EXPECT_EQ(game().preview[2], 3);
    EXPECT_EQ(preview_cells[0]->picture_file(), QStringLiteral("yellow0005.bmp"));
    EXPECT_EQ(preview_cells[1]->picture_file(), QStringLiteral("blue0005.bmp"));
}

// The numbers agree with the run from state 1000 above: 346000 % 81 = 49 gives the cell, and
// 969630551 % 7 + 1 = 2 the new preview colour.
TEST_F(Spawning, aSpawnAtClock1000TakesCell49AndRefillsItsSlotWithGreen)
{
    game().spawn_ball();
    EXPECT_EQ(value(49), 4 + 48);
    EXPECT_EQ(cells[49]->picture_file(), QStringLiteral("yellow0000.bmp"));
    EXPECT_EQ(game().ball_count, 1);
    EXPECT_EQ(game().spawned[1], 49);
    EXPECT_EQ(game().preview[0], 2);
    EXPECT_EQ(preview_cells[0]->picture_file(), QStringLiteral("green0005.bmp"));
    EXPECT_EQ(game().next_slot, 1);
}

// Each spawn fits a run begun again at 1000: the second meets 49 taken and goes on to 969630551 %
// 81 = 44, the third passes both and lands on 1731648692 % 81 = 74.
TEST_F(Spawning, spawnsWithinOneSecondPassOverTheCellsJustFilled)
{
    for (int i = 0; i < 3; ++i) game().spawn_ball();
    EXPECT_EQ(board_text(), first_board_growing);
    EXPECT_EQ(game().spawned[1], 49);
    EXPECT_EQ(game().spawned[2], 44);
    EXPECT_EQ(game().spawned[3], 74);
    EXPECT_EQ((std::vector<int>{game().preview[0], game().preview[1], game().preview[2]}), (std::vector<int>{2, 5, 2}));
    EXPECT_EQ(game().next_slot, 0);
    game().spawn_ball();
    EXPECT_EQ(game().spawn_index, 1);  // the ring starts over
}

TEST_F(Spawning, theSpawnThatFillsTheBoardEndsTheGame)
{
    std::string text = no_line_board;
    // One empty cell leaves 80 of 81 filled, so the next ball is the last that fits.
    text.back() = '.';
    board(text);
    EXPECT_EQ(game().ball_count, 80);
    game().spawn_ball();
    EXPECT_EQ(window.highscore_calls, 1);
    EXPECT_EQ(window.game_over_calls, 1);
    EXPECT_EQ(game().ball_count, 3);
}

TEST_F(Spawning, aSpawnThatFindsNoEmptyCellEndsTheGameAsAFullBoardDoes)
{
    // 76 balls counted, the other five cells still shrinking away: there is nowhere to put
    // the ball, and a game that went on would never fill its count.
    board(no_line_board);
    for (int field = 76; field < 81; ++field) game().start_vanish(field);
    // The count is set by hand so that it stays below 81 while no cell is free.
    game().ball_count = 76;
    game().spawn_ball();
    EXPECT_EQ(window.highscore_calls, 1);
    EXPECT_EQ(window.game_over_calls, 1);
    EXPECT_EQ(board_text(), first_board_growing);
    EXPECT_EQ(game().ball_count, 3);
}

}  // namespace
