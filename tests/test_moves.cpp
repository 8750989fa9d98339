// Selection and walking: what each click and each move tick does in each state.
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
#include "fixtures/game_fixture.h"

namespace {

using Moves = GameFixture;

// Plays turns by clicks and hand-called ticks, then reads back the selection, the walking flag,
// cell values and the ball count. Each test lays out its board first. A click on a ball selects
// it, a click on a reachable empty cell finds a route, and move_step takes the ball along it.
// Cells are numbered row by row, nine to a row, so at(4, 4) is cell 40.
const std::string two_balls = "r......../........./........./........./....g..../........./........./........./.........";

TEST_F(Moves, aClickOnAnEmptyCellWithNothingSelectedDoesNothing)
{
    board(two_balls);
    click(5);
    EXPECT_EQ(game().selected, nullptr);
    EXPECT_FALSE(game().moving);
}

TEST_F(Moves, aClickOnABallSelectsIt)
{
    board(two_balls);
    click(0);
    EXPECT_EQ(game().selected, cells[0]);
}

TEST_F(Moves, aClickOnAnotherBallPutsTheFirstToRestAndSelectsTheSecond)
{
    board(two_balls);
    click(0);
    highlight_tick();
    highlight_tick();
    // Each of the two ticks added 8 to the resting value: 1, 9, 17. Without them the later check
    // for 1 would prove nothing.
    EXPECT_EQ(value(0), 1 + 16);
    click(at(4, 4));
    EXPECT_EQ(value(0), 1);
    EXPECT_EQ(game().selected, cells[at(4, 4)]);
}

TEST_F(Moves, aClickOnTheSelectedBallKeepsItAndStartsTheBounceOver)
{
    board(two_balls);
    click(0);
    highlight_tick();
    click(0);
    EXPECT_EQ(game().selected, cells[0]);
    EXPECT_EQ(value(0), 1);
}

// The route includes the start cell, here 0, 1, 2, 3, and each tick uses up one entry, so three
// steps take four ticks. The turn ends within the tick that reaches the last entry.
TEST_F(Moves, aWalkOfNStepsArrivesInTickNPlusOneAndTheFirstTickDoesNotMove)
{
    board(two_balls);
    click(0);
    click(3);
    ASSERT_TRUE(game().moving);
    game().move_step();
    EXPECT_EQ(value(0), 1);  // back on its own cell
    game().move_step();
    EXPECT_EQ(value(0), 0);
    EXPECT_EQ(value(1), 1);
    game().move_step();
    EXPECT_TRUE(game().moving);
    game().move_step();
    EXPECT_EQ(value(3), 1);
    EXPECT_FALSE(game().moving);
    EXPECT_EQ(game().selected, nullptr);
    EXPECT_EQ(game().ball_count, 2 + 3);  // no line: three new balls
}

TEST_F(Moves, aWalkingBallKeepsItsBounceFrameAsItMoves)
{
    board(two_balls);
    click(0);
    click(2);
    highlight_tick();  // bounce frame 0006
    game().move_step();
    game().move_step();
    EXPECT_EQ(value(1), 1 + 8);
}

TEST_F(Moves, everyClickIsIgnoredWhileABallWalks)
{
    board(two_balls);
    click(0);
    click(8);
    click(at(4, 4));
    click(7);
    EXPECT_EQ(game().selected, cells[0]);
    // The way from cell 0 to cell 8 along the top row has nine cells; had click(7) been obeyed,
    // the count would be 8.
    EXPECT_EQ(game().route->count, 9);
}

TEST_F(Moves, anUnreachableCellChangesNothingAndALaterReachableOneMovesTheBall)
{
    board(".g......./g......../........./........./....r..../........./........./........./.........");
    click(at(4, 4));
    click(0);  // walled in by the two greens
    EXPECT_FALSE(game().moving);
    // The ball stays selected, so the next click can send it off without selecting it again.
    EXPECT_EQ(game().selected, cells[at(4, 4)]);
    click(at(2, 2));
    EXPECT_TRUE(game().moving);
}

TEST_F(Moves, aClickOnAPreviewSlotActsAsAClickOnTheEmptyCellOfThatIndex)
{
    // A preview sprite holds no ball and passes its slot as a cell index. With the ball on
    // cell 1, slot 0 sends it to cell 0; slot 1 names its own cell, so the walk ends in its
    // first tick where the ball stands. Either way the turn ends as a move does.
    const struct {
        const char* name;
        int slot;
        int ticks;  // until the walk ends
        int arrives_on;
    } cases[] = {
        {"the empty cell beside the ball", 0, 2, 0},
        {"the ball's own cell", 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board(".r......./........./........./........./........./........./........./........./.........");
        click(1);
        click_preview(c.slot);
        for (int tick = 0; tick < c.ticks; ++tick) {
            EXPECT_TRUE(game().moving) << tick;
            game().move_step();
        }
        EXPECT_FALSE(game().moving);
        EXPECT_EQ(value(c.arrives_on), 1);
        EXPECT_EQ(value(1 - c.arrives_on), 0);
        EXPECT_EQ(game().ball_count, 1 + 3);
    }
}

TEST_F(Moves, aMoveThatCompletesALineSpawnsNothingAndLeavesNothingSelected)
{
    board("rrrr...../........./r......../........./........./........./........./........./.........");
    click(at(2, 0));
    click(4);
    while (game().moving) game().move_step();
    EXPECT_EQ(game().selected, nullptr);
    EXPECT_EQ(game().ball_count, 0);
    EXPECT_EQ(score(), 3);
}

// A turn spawns three balls and a new game begins with three. With one empty cell the first spawn
// fills the board and the other two join the new game: 3 + 2 = 5. Two empty cells give 3 + 1 = 4,
// three give 3 + 0 = 3.
TEST_F(Moves, theSpawnThatFillsTheBoardStartsANewGameThatTakesTheRestOfTheTurnsSpawns)
{
    struct Case {
        int empty_after_walk;
        int new_game_balls;
    };
    for (const Case c : {Case{1, 5}, Case{2, 4}, Case{3, 3}}) {
        SCOPED_TRACE(c.empty_after_walk);
        std::string text = no_line_board;
        for (int i = 0; i < c.empty_after_walk; ++i) text[text.size() - 1 - i] = '.';
        board(text);
        const int games_before = window.game_over_calls;
        // The ball just before the gap walks to the last cell, which keeps the number of empty
        // cells: for 2, the ball on 78 goes to 80 and leaves 78 and 79 empty.
        click(80 - c.empty_after_walk);
        click(80);
        while (game().moving) game().move_step();
        EXPECT_EQ(window.game_over_calls, games_before + 1);
        EXPECT_EQ(game().ball_count, c.new_game_balls);
        int balls = 0;
        for (int field = 0; field < board_cells; ++field) balls += value(field) != 0;
        EXPECT_EQ(balls, c.new_game_balls) << board_text();
    }
}

}  // namespace
