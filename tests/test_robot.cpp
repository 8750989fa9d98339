// A robot player: whole games through the real click and tick handlers, the board checked after every tick.
#include "engine/color_value.h"
#include "engine/random_source.h"
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
#include "fixtures/game_fixture.h"
#include "fixtures/robot.h"

#include <cstdio>

namespace {

using Robot = GameFixture;

TEST_F(Robot, playsTwoHundredWholeGamesWithoutBreakingTheBoard)
{
    RobotPlayer robot(game(), window, 20261221u);
    const RobotTally tally = robot.play_games(200);
    EXPECT_EQ(tally.games, 200);
    EXPECT_EQ(tally.violation, "") << tally.violation_board;
    EXPECT_GT(tally.moves, 200 * 10);
    EXPECT_GT(tally.points, 0);
}

TEST_F(Robot, anImpatientPlayerClickingAtAnyMomentNeverBreaksTheBoardAndEveryGameEnds)
{
    // Clicks during walks, growth, shrinking and game ends, on every kind of cell: no joker,
    // no uncounted or half-grown ball, no line left standing, and every game ends.
    ImpatientRobot robot(game(), window, 20261222u);
    const RobotTally tally = robot.play_games(120);
    EXPECT_EQ(tally.games, 120);
    EXPECT_EQ(tally.violation, "") << tally.violation_board;
    EXPECT_GT(tally.clicks, 120 * 100);
    EXPECT_GT(tally.moves, 120 * 10);
    std::printf("impatient robot: %lld games, %lld clicks, %lld moves, %lld ticks, %lld points\n", tally.games,
                tally.clicks, tally.moves, tally.ticks, tally.points);
}

}  // namespace
