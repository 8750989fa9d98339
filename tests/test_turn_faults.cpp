// The turn's corner cases that must not break the game: balls counted twice, stuck walks, ghost balls.
#include "engine/color_value.h"
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
#include "fixtures/game_fixture.h"

namespace {

using TurnFaults = GameFixture;

int balls_not_vanishing(Spielklasse& game)
{
    int count = 0;
    for (int field = 0; field < board_cells; ++field)
        if (cells[field]->value != 0 && !game.is_vanishing(field)) ++count;
    return count;
}

TEST_F(TurnFaults, aShrinkingBallIsNeverCountedOrScoredAgain)
{
    // Were the shrinking reds put back to rest by the next scan, the red placed
    // beside them would complete a line of six and score them a second time.
    board("........./........./........./........./rrrrr..../........./........./........./.........");
    ASSERT_TRUE(game().check_lines(40));
    highlight_tick();
    game().set_field(41, 1);
    game().ball_count += 1;
    EXPECT_FALSE(game().check_lines(41));
    EXPECT_EQ(score(), 3);
    EXPECT_EQ(game().ball_count, 1);
    EXPECT_EQ(balls_not_vanishing(game()), 1);
    for (int cell = 36; cell <= 40; ++cell) EXPECT_TRUE(game().is_vanishing(cell));
}

class WalkInterrupted : public TurnFaults {
protected:
    // A red walking from (4,4) to (4,8), one tick in; a red about to settle on (4,0).
    void start(const std::string& others)
    {
        board(others);
        click(40);
        click(44);
        ASSERT_TRUE(game().moving);
        game().move_step();
        game().place_spawned(36, 1);
        game().ball_count += 1;
        game().set_field(36, 1 + 80);
        highlight_tick();
    }
};

TEST_F(WalkInterrupted, aWalkWhoseBallIsTakenOffByASettlingBallEnds)
{
    start("........./........./........./........./.rrrr..../........./........./........./........g");
    EXPECT_TRUE(game().is_vanishing(40));
    EXPECT_FALSE(game().moving);
    EXPECT_EQ(game().selected, nullptr);
    EXPECT_FALSE(game().route->not_empty());
    click(80);  // the board takes clicks again
    EXPECT_EQ(game().selected, cells[80]);
}

TEST_F(WalkInterrupted, aWalkGoesOnWhenALineElsewhereIsTakenOff)
{
    // The settling red completes the column above it; the walker is not part of it.
    start("r......../r......../r......../r......../....r..../........./........./........./.........");
    EXPECT_TRUE(game().is_vanishing(0));
    EXPECT_FALSE(game().is_vanishing(40));
    EXPECT_TRUE(game().moving);
    EXPECT_EQ(game().selected, cells[40]);
    while (game().moving) game().move_step();
    EXPECT_EQ(value(44), 1);
    EXPECT_EQ(game().ball_count, 1 + 3);
}

TEST_F(TurnFaults, aGrowingBallWalkedAwayKeepsGrowingWhereItStandsAndLeavesNoGhost)
{
    board(empty_board);
    game().place_spawned(10, 2);
    click(10);
    click(12);
    game().move_step();  // the first tick puts it back on its own cell
    game().move_step();
    EXPECT_EQ(game().spawned[1], 11);
    for (int tick = 0; tick < 12; ++tick) {
        if (tick % 2 == 0) game().move_step();
        highlight_tick();
        EXPECT_EQ(value(10), 0) << tick;
        EXPECT_EQ(cells[10]->picture_file(), QStringLiteral("empty.bmp"));
    }
    EXPECT_EQ(game().spawned[1], Spielklasse::no_cell);
    EXPECT_EQ(color_value::base_of(value(12)), 2);
}

TEST_F(TurnFaults, aBallSpawnedOnCellZeroSettlesWithItsLineCheck)
{
    board(".rrrr..../........./........./........./........./........./........./........./.........");
    game().place_spawned(0, 1);
    for (int tick = 0; tick < 5; ++tick) highlight_tick();
    EXPECT_EQ(score(), 3);
    EXPECT_TRUE(game().is_vanishing(0));
}

TEST_F(TurnFaults, aBallRemovedFromCellZeroShrinksLikeTheRest)
{
    board("rrrrr..../........./........./........./........./........./........./........./.........");
    ASSERT_TRUE(game().check_lines(0));
    for (int tick = 0; tick < 4; ++tick) {
        highlight_tick();
        EXPECT_EQ(value(0), value(4)) << tick;
        EXPECT_GT(value(0), 48);
    }
    highlight_tick();
    EXPECT_EQ(value(0), 0);
}

TEST_F(TurnFaults, theResetStepPutsCellZeroToRestLikeAnyCell)
{
    board("r......../........./........./........./....g..../........./........./........./.........");
    game().set_field(0, 1 + 24);
    game().check_lines(40);
    EXPECT_EQ(value(0), 1);
}

TEST_F(TurnFaults, aJokerIsNeverErasedByAResetASettleOrAChangeOfSelection)
{
    board("j......../........./........./........./....g..../........./........./........./.........");
    game().set_field(0, 8 + 16);
    game().check_lines(40);
    EXPECT_EQ(value(0), 8) << "reset";

    game().place_spawned(20, 8);
    for (int tick = 0; tick < 5; ++tick) highlight_tick();
    EXPECT_EQ(value(20), 8) << "settle";

    click(0);
    highlight_tick();
    highlight_tick();
    click(40);
    EXPECT_EQ(value(0), 8) << "change of selection";
}

}  // namespace
