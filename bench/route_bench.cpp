// The game's route search on its worst board and on a typical one, beside a plain breadth-first search of the same boards.
#include "rows.h"

#include "bench_board.h"
#include "breadth_first.h"
#include "engine/tmyimage.h"
#include "measure.h"

#include <string>

namespace {

struct RouteCase {
    const char* name;
    std::string board;
    int start;
    int target;
};

// Balls block paths and so cut the search short: a search over many boards with balls found
// none worse than the empty one, and of all starts on it 55 (row 6, column 1) makes the most
// steps, 1408 pushes.
const RouteCase worst_board{"find_route/worst_board",
                            "........./........./........./........./........./........./.r......./........./.........",
                            55, 8};
// Twenty-four balls of a game under way; the black ball at the left edge goes nine cells up and across.
const RouteCase typical_board{"find_route/typical_board",
                              "........./g......../.....k.gp/r.b.p.y../..lk..k.b/kb.y...py/......p../b...yrgp./..g......",
                              45, 4};

void route_against_breadth_first(benchmark::State& state, const RouteCase& route_case)
{
    BenchBoard board;
    board.board(route_case.board);
    Spielklasse& game = board.game();
    game.selected = cells[route_case.start];
    double measured = 0;
    double floor = 0;
    long long i = 0;
    std::size_t floor_cells = 0;
    for (auto _ : state) {
        const bool floor_first = i % 2 == 0;
        auto floor_start = Clock::now();
        if (floor_first) {
            floor_cells = breadth_first_route(route_case.start, route_case.target).size();
            floor += seconds_between(floor_start, Clock::now());
        }
        const auto start = Clock::now();
        game.find_route(route_case.target);
        const double spent = seconds_between(start, Clock::now());
        if (!floor_first) {
            floor_start = Clock::now();
            floor_cells = breadth_first_route(route_case.start, route_case.target).size();
            floor += seconds_between(floor_start, Clock::now());
        }
        state.SetIterationTime(spent);
        measured += spent;
        ++i;
    }
    if (floor_cells == 0 || floor_cells != std::size_t(game.route->count)) {
        state.SkipWithError("the two searches disagree on the length of the shortest route");
        return;
    }
    state.counters["pushes"] = game.route_pushes;
    report_against_floor(state, measured / double(i), floor / double(i), "breadth-first search, same board");
}

}  // namespace

void register_route_benchmarks()
{
    for (const RouteCase* route_case : {&worst_board, &typical_board})
        benchmark::RegisterBenchmark(route_case->name,
                                     [route_case](benchmark::State& state) {
                                         route_against_breadth_first(state, *route_case);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
}
