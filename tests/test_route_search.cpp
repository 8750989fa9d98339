// The route search: shortest routes over free cells, the first in the order up, down, left, right.
#include "engine/tmyimage.h"
#include "fixtures/game_fixture.h"

#include <vector>

namespace {

// Runs the route search directly, without clicks or ticks, and compares the cells it leaves in the
// game's route with the expected list. The helper sets up the board, the start ball and the
// selection, which the search takes as its starting point, then copies the route out. A route runs
// from the start cell to the target, both included, and is empty when there is none. Other tests
// check the search's push and pop counts and its independence from earlier contents.
class RouteSearch : public GameFixture {
protected:
    // Puts the selected ball on `start` (the rest of the board as given) and searches.
    std::vector<int> route(const std::string& others, int start, int target)
    {
        board(others);
        // The start ball is added on top of the layout, so the case strings leave the start cell
        // empty.
        game().set_field(start, 1);
        game().selected = cells[start];
        game().find_route(target);
        std::vector<int> cells_on_route;
        // Route entries are numbered from 1 to count, not from 0.
        for (int i = 1; i <= game().route->count; ++i) cells_on_route.push_back(game().route->item_at(i));
        return cells_on_route;
    }
};

struct RouteCase {
    const char* name;
    std::string board;
    int start;
    int target;
    std::vector<int> expected;
};

// Up is -9, down +9, left -1 and right +1. From 40 to 20 the routes of five cells differ only in
// the order of their steps, and up comes before left: 40, 31, 22, 21, 20. A target equal to the
// start gives a route of one cell, but only if a neighbour is free.
const RouteCase route_cases[] = {
    {"alongTheTopRow", empty_board, 0, 2, {0, 1, 2}},
    {"downBeforeRight", empty_board, 0, 10, {0, 9, 10}},
    {"downFirstThenAcross", empty_board, 0, 20, {0, 9, 18, 19, 20}},
    {"cornerToCorner", empty_board, 0, 80, {0, 9, 18, 27, 36, 45, 54, 63, 72, 73, 74, 75, 76, 77, 78, 79, 80}},
    {"centreToTopLeft", empty_board, 40, 0, {40, 31, 22, 13, 4, 3, 2, 1, 0}},
    {"centreUpThenLeft", empty_board, 40, 20, {40, 31, 22, 21, 20}},
    {"centreDownThenRight", empty_board, 40, 60, {40, 49, 58, 59, 60}},
    {"centreToBottomRight", empty_board, 40, 80, {40, 49, 58, 67, 76, 77, 78, 79, 80}},
    {"centreStraightLeft", empty_board, 40, 36, {40, 39, 38, 37, 36}},
    // A ball in the way leaves two routes of one length that only the neighbour order tells
    // apart: over the top or under the bottom, round the left or round the right.
    {"upBeforeDownAroundABallOnTheRight", "........./........./........./........./.....r.../........./........./........./.........", 40,
     42, {40, 31, 32, 33, 42}},
    {"leftBeforeRightAroundABallBelow", "........./........./........./........./........./....r..../........./........./.........", 40,
     58, {40, 39, 48, 57, 58}},
    {"aroundABallBelow", "........./r......../........./........./........./........./........./........./.........", 0, 10,
     {0, 1, 10}},
    {"nextDoorTakesTwoCells", empty_board, 40, 41, {40, 41}},
    {"walledOffTargetHasNoRoute", ".r......./r......../........./........./........./........./........./........./.........", 40, 0,
     {}},
    {"boxedInStartHasNoRoute", "........./........./........./....r..../...r.r.../....r..../........./........./.........", 40, 0,
     {}},
    {"theStartItselfWithAFreeNeighbour", empty_board, 40, 40, {40}},
    {"theStartItselfBoxedIn", "........./........./........./....r..../...r.r.../....r..../........./........./.........", 40, 40,
     {}},
};

TEST_F(RouteSearch, findsTheFirstShortestRouteOrNone)
{
    for (const RouteCase& c : route_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(route(c.board, c.start, c.target), c.expected);
    }
}

TEST_F(RouteSearch, growingAndShrinkingBallsBlockLikeAnyOther)
{
    for (const int blocker : {1 + 48, 1 + 80}) {
        SCOPED_TRACE(blocker);
        board(empty_board);
        // Set by hand because the blocker is a ball in mid-growth or mid-shrink, not at rest. An
        // open cell 1 would give 0, 1, 2; the blocked one forces the detour through the second
        // row.
        game().set_field(1, blocker);
        game().set_field(0, 2);
        game().selected = cells[0];
        game().find_route(2);
        std::vector<int> got;
        for (int i = 1; i <= game().route->count; ++i) got.push_back(game().route->item_at(i));
        EXPECT_EQ(got, (std::vector<int>{0, 9, 10, 11, 2}));
    }
}

TEST_F(RouteSearch, searchesTheWholeBoardEvenAfterFindingTheTarget)
{
    for (int target : {1, 40, 80}) {
        route(empty_board, 0, target);
        // The counts are the same for the cell next to the start and for the far corner, so the
        // search does not stop early at a near target. They also show that the counters do not add
        // up from one search to the next.
        EXPECT_EQ(game().route_pushes, 1376) << target;
        EXPECT_EQ(game().route_pops, 1377) << target;
    }
}

TEST_F(RouteSearch, aSearchDiscardsWhateverTheRouteHeldAndRepeatsItself)
{
    // Leftover entries that would show up in the first result if the search only appended to the
    // route.
    game().route->push(77);
    game().route->push(78);
    const std::vector<int> first = route(empty_board, 0, 20);
    const std::vector<int> second = route(empty_board, 0, 20);
    EXPECT_EQ(first, (std::vector<int>{0, 9, 18, 19, 20}));
    EXPECT_EQ(second, first);
}

}  // namespace
