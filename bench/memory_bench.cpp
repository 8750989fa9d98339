// Resident memory before and after a 10,000-move robot run through the real click and tick handlers.
#include "rows.h"

#include "bench_board.h"
#include "engine/random_source.h"
#include "measure.h"
#include "fixtures/robot.h"

#include <cstdio>

namespace {

// Divides by 1024 twice, so 52,428,800 bytes reads "50.0 MiB".
std::string mebibytes(double bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", bytes / (1024.0 * 1024.0));
    return text;
}

void resident_memory_over_robot_run(benchmark::State& state)
{
    constexpr long long moves_wanted = 10000;
    constexpr long long warm_moves = 1000;
    for (auto _ : state) {
        BenchBoard board;
        RobotPlayer robot(board.game(), board.window(), 20261221u);
        // Read once the board and robot exist, so their own memory counts in the floor, not as
        // growth.
        const double at_start = resident_bytes();
        double when_warm = 0;
        long long moves = 0;
        std::string violation;
        const auto start = Clock::now();
        // Only whole games are played, so the total can pass 10,000: a 300-move game begun at
        // 9,900 ends at 10,200.
        while (moves < moves_wanted && violation.empty()) {
            const RobotTally tally = robot.play_games(1);
            moves += tally.moves;
            violation = tally.violation;
            // Zero means not yet read; the first game to bring the total to 1,000 sets it once.
            if (when_warm == 0 && moves >= warm_moves) when_warm = resident_bytes();
        }
        const double spent = seconds_between(start, Clock::now());
        const double at_end = resident_bytes();
        // Comes before the violation check so that both ways out run it.
        use_calendar_clock();
        if (!violation.empty()) {
            state.SkipWithError(("the robot broke the board: " + violation).c_str());
            return;
        }
        state.SetIterationTime(spent);
        state.counters["moves"] = double(moves);
        state.counters["rss_end"] = benchmark::Counter(at_end, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
        // Flat: after the first thousand moves have filled the caches, the rest adds under 1 %.
        const bool flat = at_end <= when_warm * 1.01;
        // The ratio is to the start but the verdict to the warm reading: 40 MiB, 50 warm and 50.4
        // at the end gives 1.26, yet counts as flat.
        report_against_floor(state, at_end, at_start,
                             "resident at the start " + mebibytes(at_start) + ", after " + std::to_string(warm_moves) +
                                 " moves " + mebibytes(when_warm) + ", at the end " + mebibytes(at_end),
                             "flat over the run", flat);
        // Set after the report, so this 1024-based value is the one that stays.
        state.counters["floor"] = benchmark::Counter(at_start, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    }
}

}  // namespace

void register_memory_benchmarks()
{
    // One iteration, because a second would start in a process already grown by the first.
    benchmark::RegisterBenchmark("memory/robot_10000_moves", resident_memory_over_robot_run)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
