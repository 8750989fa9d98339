// Lines of five or more through a resting ball: what goes, in which order, and for how many points.
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
#include "fixtures/game_fixture.h"
#include "view/lcd.h"

#include <vector>

namespace {

// Sets up boards from text, scans for lines through one reference cell and compares what the game
// then holds: the return value, the stack of shrinking balls, the score, the ball count and the
// cell values. A table supplies the line shapes. Separate tests follow a ball that is still
// growing, the selection, and the single-step lookup at the board's edges. The board must be set
// before a ball is placed or selected on it, and the scan comes after both.
struct LineCase {
    const char* name;
    std::string board;
    // The scan looks for runs through this cell. Moving it along the same row changes the order
    // but not the points: five reds go as 39, 38, 37, 36, 40 from cell 40, and as 37, 36, 39, 40,
    // 38 from cell 38.
    int reference;
    // The reference cell comes last. An empty list means no line, so the scan must return false.
    std::vector<int> vanishing;  // in the order the balls start to shrink
    // Five balls give 3 and each further one doubles it, so nine give 3 * 2 * 2 * 2 * 2 = 48. A
    // ball shared by two crossing runs counts once: five and five make nine. Short runs completed
    // by jokers also give 3.
    int points;
};

// Rows of the board are separated by '/'; row 4 is the middle row, cell 36 its left end.
const LineCase line_cases[] = {
    {"fiveOnARowFromItsEnd", "........./........./........./........./rrrrr..../........./........./........./.........", 40,
     {39, 38, 37, 36, 40}, 3},
    {"fiveOnARowFromItsMiddle", "........./........./........./........./rrrrr..../........./........./........./.........", 38,
     {37, 36, 39, 40, 38}, 3},
    {"sixOnARow", "........./........./........./........./rrrrrr.../........./........./........./.........", 36,
     {37, 38, 39, 40, 41, 36}, 6},
    {"sevenOnARow", "........./........./........./........./rrrrrrr../........./........./........./.........", 36,
     {37, 38, 39, 40, 41, 42, 36}, 12},
    {"eightOnARow", "........./........./........./........./rrrrrrrr./........./........./........./.........", 36,
     {37, 38, 39, 40, 41, 42, 43, 36}, 24},
    {"nineOnARow", "........./........./........./........./rrrrrrrrr/........./........./........./.........", 36,
     {37, 38, 39, 40, 41, 42, 43, 44, 36}, 48},
    {"aRunOfFourStays", "........./........./........./........./rrrr...../........./........./........./.........", 36,
     {}, 0},
    {"aColumnOfFive", "....b..../....b..../....b..../....b..../....b..../........./........./........./.........", 4,
     {13, 22, 31, 40, 4}, 3},
    {"crossingRowAndColumnGoTogetherColumnFirst",
     "........./........./....g..../....g..../..ggggg../....g..../....g..../........./.........", 40,
     {31, 22, 49, 58, 39, 38, 41, 42, 40}, 48},
    {"aFallingDiagonal", "y......../.y......./..y....../...y...../....y..../........./........./........./.........", 40,
     {30, 20, 10, 0, 40}, 3},
    {"aRisingDiagonal", "........p/.......p./......p../.....p.../....p..../........./........./........./.........", 40,
     {32, 24, 16, 8, 40}, 3},
    {"fourOfOneColourAndAnotherAtTheReference",
     "........./........./........./........./rrrrg..../........./........./........./.........", 40, {}, 0},
    {"aRowOfFiveWithAColumnOfFourTakesOnlyTheRow",
     "........./....l..../....l..../....l..../lllll..../........./........./........./.........", 40,
     {39, 38, 37, 36, 40}, 3},
    {"aJokerInsideARunCountsForItsColour",
     "........./........./........./........./rrjrr..../........./........./........./.........", 36,
     {37, 38, 39, 40, 36}, 3},
    {"aJokerReferenceTakesTheColourOnBothSides",
     "........./........./........./........./rrjrr..../........./........./........./.........", 38,
     {37, 36, 39, 40, 38}, 3},
    {"threeJokersAreALine", "........./........./........./........./jjj....../........./........./........./.........", 36,
     {37, 38, 36}, 3},
    {"aBallAndThreeJokersAreALine",
     "........./........./........./........./rjjj...../........./........./........./.........", 36,
     {37, 38, 39, 36}, 3},
    {"aJokerReferenceBetweenTwoColoursMakesNoLine",
     "........./........./........./........./rrjgg..../........./........./........./.........", 38, {}, 0},
    {"twoRowsThroughTheReferenceAreBothScored",
     "........./........./........./........./kkkkk..../...k...../..k....../.k......./k........", 40,
     {39, 38, 37, 36, 48, 56, 64, 72, 40}, 48},
};

class Lines : public GameFixture {
protected:
    // Puts each cell read in front of the earlier ones, which turns the stack back into the order
    // of pushing. The stack itself is left as it was.
    std::vector<int> vanishing_order()
    {
        std::vector<int> order;
        // The stack holds the last one on top.
        for (const Stackobject<int>* node = game().vanishing.top; node != nullptr; node = node->next)
            order.insert(order.begin(), node->item);
        return order;
    }
};

TEST_F(Lines, removeEveryRunOfFiveOrMoreAndScoreIt)
{
    for (const LineCase& c : line_cases) {
        SCOPED_TRACE(c.name);
        board(c.board);
        // No tick runs between the cases, so cells left from the previous line would show up in
        // this one's order.
        game().vanishing.clear();
        game().set_score(0);
        // Taken before the scan, which lowers the count at once, while the balls are still on the
        // board shrinking.
        const int balls = game().ball_count;
        const bool removed = game().check_lines(c.reference);
        EXPECT_EQ(removed, !c.vanishing.empty());
        EXPECT_EQ(vanishing_order(), c.vanishing);
        EXPECT_EQ(score(), c.points);
        EXPECT_EQ(game().ball_count, balls - static_cast<int>(c.vanishing.size()));
        // A removed ball is not emptied by the scan: its cell holds a shrinking frame, 80 or more,
        // until highlight ticks take it down.
        for (int cell : c.vanishing) EXPECT_GE(value(cell), 80) << cell;
    }
}

TEST_F(Lines, aRowWhoseLastBallIsStillGrowingStaysUntilThatBallSettles)
{
    board("........./........./........./........./.rrrr..../........./........./........./.........");
    game().place_spawned(36, 1);
    EXPECT_FALSE(game().check_lines(40));
    EXPECT_EQ(value(36), 1 + 48);  // the growing ball is not reset
    // The fifth tick settles the ball on cell 36, and the game then finds the row without another
    // call from here.
    for (int tick = 0; tick < 5; ++tick) highlight_tick();
    EXPECT_EQ(score(), 3);
    EXPECT_TRUE(game().is_vanishing(40));
}

TEST_F(Lines, aScanPutsEveryBallButTheGrowingOnesToRestAndKeepsTheSelection)
{
    board("r......../........./........./........./....g..../........./........./........./.........");
    game().set_field(0, 1 + 24);  // bouncing
    game().selected = cells[0];
    game().place_spawned(80, 3);
    // Cell 40 has no line, yet the scan still resets the bouncing ball on cell 0 from 25 to 1.
    EXPECT_FALSE(game().check_lines(40));
    EXPECT_EQ(value(0), 1);
    EXPECT_EQ(value(80), 3 + 48);
    EXPECT_EQ(game().selected, cells[0]);
}

TEST_F(Lines, aRemovalLeavesNothingSelected)
{
    board("........./........./........./........./rrrrr..../........./........./........./.g.......");
    // Cell 73 holds a green ball outside the red row, so the selection is dropped even when the
    // selected ball stays.
    game().selected = cells[at(8, 1)];
    EXPECT_TRUE(game().check_lines(40));
    EXPECT_EQ(game().selected, nullptr);
}

struct NeighbourCase {
    int reference;
    char vertical;
    char horizontal;
    // The value found one step away, or 33 when that step leaves the board.
    int expected;
};

TEST_F(Lines, neighbourSeesTheWallOffTheBoard)
{
    board("g......../........./........./........./........./........./........./........./.........");
    // From cell 8 a step right would be index 9, the start of the next row, so the edge has to be
    // seen by column. From 10, up and left reaches the green ball on cell 0; from 9, up and right
    // reaches the empty cell 1.
    const NeighbourCase cases[] = {{0, 'u', 'n', 33}, {0, 'n', 'l', 33}, {8, 'n', 'r', 33},
                                   {80, 'd', 'n', 33}, {10, 'u', 'l', 2}, {9, 'u', 'r', 0}};
    for (const NeighbourCase& c : cases)
        EXPECT_EQ(game().neighbour(c.reference, c.vertical, c.horizontal), c.expected)
            << c.reference << c.vertical << c.horizontal;
}

}  // namespace
