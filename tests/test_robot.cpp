// A robot player: whole games through the real click and tick handlers, the board checked after every tick.
#include "engine/board_text.h"
#include "engine/color_value.h"
#include "engine/random_source.h"
#include "engine/tmyimage.h"
#include "fixtures/game_fixture.h"
#include "fixtures/robot.h"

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

}  // namespace
