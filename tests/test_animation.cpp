// The highlight tick's three animations: the frame sequences of bounce, growth and shrinking.
#include "engine/board_text.h"
#include "engine/tmyimage.h"
#include "fixtures/first_board.h"
#include "fixtures/game_fixture.h"

#include <vector>

namespace {

using Animation = GameFixture;

// The values a cell takes over the given number of highlight ticks.
std::vector<int> frames(int cell, int ticks, const std::function<void()>& tick)
{
    std::vector<int> values;
    for (int i = 0; i < ticks; ++i) {
        tick();
        values.push_back(cells[cell]->value);
    }
    return values;
}

TEST_F(Animation, theSelectedBallClimbsItsBounceFramesAndStartsOver)
{
    board("........./.g......./........./........./........./........./........./........./.........");
    click(10);
    EXPECT_EQ(frames(10, 7, [this] { highlight_tick(); }), (std::vector<int>{10, 18, 26, 34, 42, 10, 18}));
}

TEST_F(Animation, aSelectedJokerClimbsToItsTopFrameAndStaysThere)
{
    board("........./.j......./........./........./........./........./........./........./.........");
    click(10);
    EXPECT_EQ(frames(10, 7, [this] { highlight_tick(); }), (std::vector<int>{16, 24, 32, 40, 48, 48, 48}));
}

TEST_F(Animation, aSpawnedBallGrowsFiveTicksThenRestsWithALineCheck)
{
    board("........./........./........./........./.yyyy..../........./........./........./.........");
    game().place_spawned(36, 4);
    EXPECT_EQ(value(36), 4 + 48);
    EXPECT_EQ(frames(36, 4, [this] { highlight_tick(); }), (std::vector<int>{4 + 56, 4 + 64, 4 + 72, 4 + 80}));
    highlight_tick();
    EXPECT_EQ(score(), 3);  // settled, checked, and the line of five went
    EXPECT_EQ(game().spawned[1], Spielklasse::no_cell);
}

TEST_F(Animation, aGrowingSelectedBallStartsBouncingOnlyAfterItSettles)
{
    board(empty_board);
    game().place_spawned(10, 2);
    click(10);
    EXPECT_EQ(frames(10, 6, [this] { highlight_tick(); }), (std::vector<int>{58, 66, 74, 82, 2, 10}));
}

TEST_F(Animation, theBallsOfOneRemovalShrinkTogetherAndLeaveInTheFifthTick)
{
    board("........./........./........./........./rrrrr..../........./........./........./.........");
    ASSERT_TRUE(game().check_lines(36));
    EXPECT_EQ(frames(36, 5, [this] { highlight_tick(); }), (std::vector<int>{1 + 72, 1 + 64, 1 + 56, 1 + 48, 0}));
    for (int cell = 36; cell <= 40; ++cell) EXPECT_EQ(value(cell), 0);
    EXPECT_FALSE(game().vanishing.not_empty());
}

TEST_F(Animation, aShrinkingJokerLeavesAfterFourTicks)
{
    board(empty_board);
    game().set_field(5, 8);
    game().start_vanish(5);
    EXPECT_EQ(frames(5, 4, [this] { highlight_tick(); }), (std::vector<int>{72, 64, 56, 0}));
}

TEST_F(Animation, aTickWithNothingToAnimateChangesNothing)
{
    board("rgb....../........./........./........./........./........./........./........./.........");
    const std::string before = board_text();
    highlight_tick();
    EXPECT_EQ(board_text(), before);
}

TEST_F(Animation, threeBallsSpawnedInOneTurnSettleInTheSameTick)
{
    board(empty_board);
    for (int i = 0; i < 3; ++i) game().spawn_ball();
    for (int tick = 0; tick < 5; ++tick) highlight_tick();
    EXPECT_EQ(board_text(), first_board);
}

}  // namespace
