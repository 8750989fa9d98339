// The highlight tick's three animations: the frame sequences of bounce, growth and shrinking.
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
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

TEST_F(Animation, everySpawnedBallGrowsThroughItsFramesAndChecksItsLineHoweverTheTurnsOverlap)
{
    // A quick player's turns overlap: the three spawns of the next turn come while the last
    // turn's balls still grow, and take their places in the ring. Each ball still grows
    // through every frame, oldest first, and settles with its own line check.
    board("........./........./........./........./.llll..../........./........./........./.........");
    game().place_spawned(36, 5);  // completes the row once it has settled
    highlight_tick();
    game().place_spawned(0, 1);
    game().place_spawned(2, 2);
    highlight_tick();
    game().place_spawned(4, 3);  // the fourth spawn: its ring entry was the light blue's
    game().place_spawned(6, 4);
    EXPECT_EQ(frames(36, 2, [this] { highlight_tick(); }), (std::vector<int>{5 + 72, 5 + 80}));
    highlight_tick();
    EXPECT_EQ(score(), 3);
    EXPECT_TRUE(game().is_vanishing(36));
    // The red's place went to the fifth spawn; it grows a tick ahead of the blue.
    EXPECT_EQ(value(0), 1 + 80);
    EXPECT_EQ(value(4), 3 + 72);
    EXPECT_EQ(frames(4, 2, [this] { highlight_tick(); }), (std::vector<int>{3 + 80, 3}));
    EXPECT_EQ(value(0), 1);
    for (int tick = 0; tick < 3; ++tick) highlight_tick();  // the row's last shrinking frames
    EXPECT_EQ(board_text(), "r.g.b.y../........./........./........./........./........./........./........./.........");
}

TEST_F(Animation, aGrowingBallWalkedIntoALineShrinksLikeTheRest)
{
    // Still growing when it arrives, it completes the row and is removed with it: it leaves
    // in the same five shrinking frames as the others, not at once.
    board("........./........./........./........./rrrr...../........./........./........./.........");
    game().place_spawned(at(5, 4), 1);
    game().ball_count += 1;
    click(at(5, 4));
    click(at(4, 4));
    game().move_step();
    game().move_step();
    ASSERT_FALSE(game().moving);
    ASSERT_TRUE(game().is_vanishing(at(4, 4)));
    std::vector<int> walked;
    std::vector<int> stood;
    for (int tick = 0; tick < 5; ++tick) {
        highlight_tick();
        walked.push_back(value(at(4, 4)));
        stood.push_back(value(at(4, 0)));
    }
    const std::vector<int> shrinking{1 + 72, 1 + 64, 1 + 56, 1 + 48, 0};
    EXPECT_EQ(walked, shrinking);
    EXPECT_EQ(stood, shrinking);
    EXPECT_EQ(board_text(), empty_board);
    EXPECT_EQ(game().ball_count, 0);
}

TEST_F(Animation, threeBallsSpawnedInOneTurnSettleInTheSameTick)
{
    board(empty_board);
    for (int i = 0; i < 3; ++i) game().spawn_ball();
    for (int tick = 0; tick < 5; ++tick) highlight_tick();
    EXPECT_EQ(board_text(), first_board);
}

}  // namespace
