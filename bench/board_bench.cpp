// A cell change, the worst highlight tick and the worst line check, each measured beside its floor.
#include "rows.h"

#include "bench_board.h"
#include "engine/color_value.h"
#include "engine/tmyimage.h"
#include "measure.h"
#include "view/animation.h"
#include "view/lcd.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace {

// Seconds to read and decode one picture from its file, with no sprite or painting. DoNotOptimize
// keeps the otherwise unused image from being optimised away.
double time_decoding(const QString& file)
{
    const auto start = Clock::now();
    const QImage image(file, "BMP");
    benchmark::DoNotOptimize(image.constBits());
    return seconds_between(start, Clock::now());
}

void set_field_against_decoding(benchmark::State& state)
{
    BenchBoard board;
    Spielklasse& game = board.game();
    constexpr int cell = 40;
    // Stepping through every value that has a picture reads another file each time.
    constexpr int values = color_value::highest + 1;
    double measured = 0;
    double floor = 0;
    long long i = 0;
    for (auto _ : state) {
        // Runs from 0 to the highest value and starts again, so neighbouring iterations set
        // different values.
        const int value = static_cast<int>(i % values);
        const QString file = QString::fromStdString(color_value::picture_file(value));
        // Taking turns at going first leaves neither of the two the other's warm caches.
        const bool floor_first = i % 2 == 0;
        if (floor_first) floor += time_decoding(file);
        const auto start = Clock::now();
        game.set_field(cell, value);
        // The repaint is handled inside the clock, so the measured time holds set_field and
        // painting, while the floor holds reading and decoding alone.
        paint_pending();
        const double spent = seconds_between(start, Clock::now());
        if (!floor_first) floor += time_decoding(file);
        // Only the time of set_field and its painting is handed over; the decoding for the floor
        // stays out of the row's own time.
        state.SetIterationTime(spent);
        measured += spent;
        ++i;
    }
    const double per_call = measured / double(i);
    const double floor_per_call = floor / double(i);
    report_against_floor(state, per_call, floor_per_call, "QImage decoding the same file", "<= 1.5 x floor",
                         per_call <= 1.5 * floor_per_call);
}

// The worst tick: the selected ball bounces, three spawned balls settle (each with its line
// check, finding nothing) and nine removed balls shrink a frame.
constexpr int bouncing_cell = 10;
constexpr std::array<int, 3> settling_cells = {20, 24, 60};
constexpr std::array<int, 3> settling_kinds = {2, 3, 4};
// These nine cells are the whole of row 7, since 63 / 9 is 7 and 71 is that row's last cell.
constexpr std::array<int, 9> shrinking_cells = {63, 64, 65, 66, 67, 68, 69, 70, 71};

// Puts the same load on the board before each tick, because the tick itself changes it. The final
// paint_pending draws the prepared cells now, so that their painting is not charged to the tick.
void prepare_worst_tick(Spielklasse& game, int bounce_group)
{
    game.set_field(bouncing_cell, color_value::make(1, bounce_group));
    game.selected = cells[bouncing_cell];
    // Places in spawned are used from 1, while the two arrays count from 0: position 1 takes
    // settling_cells[0], cell 20. Place 0 is left alone, as animates skips it too.
    for (int position = 1; position <= 3; ++position) {
        const int cell = settling_cells[position - 1];
        game.set_field(cell, color_value::make(settling_kinds[position - 1], 10));
        game.spawned[position] = cell;
    }
    // Without this the nine cells would be pushed on top of those left by the iteration before,
    // and the count checked after the loop would no longer be nine.
    game.vanishing.clear();
    for (int i = 0; i < int(shrinking_cells.size()); ++i) {
        game.set_field(shrinking_cells[i], color_value::make(1 + i % 7, 8));
        game.vanishing.push(shrinking_cells[i]);
    }
    paint_pending();
}

void highlight_tick_against_period(benchmark::State& state)
{
    BenchBoard board;
    Spielklasse& game = board.game();
    constexpr double period = 0.150;
    double measured = 0;
    long long i = 0;
    for (auto _ : state) {
        // The bounce group goes through 1, 2, 3, 4 and round again, so the average covers each of
        // the four starting pictures.
        prepare_worst_tick(game, 1 + int(i % 4));
        const auto start = Clock::now();
        animate_selected(game);
        animate_spawned(game);
        animate_vanishing(game);
        paint_pending();
        const double spent = seconds_between(start, Clock::now());
        state.SetIterationTime(spent);
        measured += spent;
        ++i;
    }
    // Looks at the state after the last tick. Had the selection or a shrinking ball been lost, the
    // tick would have done less work than the row claims, so the row is marked as an error.
    if (game.selected == nullptr || game.vanishing.count != int(shrinking_cells.size())) {
        state.SkipWithError("the worst tick did not keep its selection and its nine shrinking balls");
        return;
    }
    const double per_tick = measured / double(i);
    // The period stands in as the floor, so x_floor shows the share of it that a tick takes. One
    // percent of 0.150 s allows 1.5 ms.
    report_against_floor(state, per_tick, period, "the 150 ms period",
                         "< 1 % of the period (" + percent(per_tick / period) + ")", per_tick < 0.01 * period);
}

// Four lines of nine crossing at the centre: the most balls one check can remove.
std::vector<int> crossing_nines()
{
    // Row 4, column 4 and both diagonals have nine cells each and share only the centre, cell 40:
    // 4 x 9 - 3 gives 33 cells.
    std::vector<int> star;
    for (int cell = 0; cell < board_cells; ++cell) {
        const int row = cell / 9;
        const int column = cell % 9;
        if (row == 4 || column == 4 || row == column || row + column == 8) star.push_back(cell);
    }
    return star;
}

// Brings back the state that check_lines starts from: one value on all star cells, so that each
// line matches, and the ball count, score and vanishing list that the last round changed. It
// paints before returning, which keeps this work out of the clocks.
void restore_star(Spielklasse& game, const std::vector<int>& star)
{
    for (int cell : star) game.set_field(cell, 1);
    game.vanishing.clear();
    game.ball_count = int(star.size());
    game.selected = nullptr;
    game.set_score(0);
    paint_pending();
}

void check_lines_against_its_pictures(benchmark::State& state)
{
    BenchBoard board;
    Spielklasse& game = board.game();
    const std::vector<int> star = crossing_nines();
    constexpr int centre = 40;
    // This is 3 x 2^28 = 805306368, which still fits in a 32-bit int and gives the counter nine
    // digits to show.
    constexpr int points_for_32 = 3 << (32 - 4);
    double measured = 0;
    double floor = 0;
    long long i = 0;
    for (auto _ : state) {
        restore_star(game, star);
        const auto start = Clock::now();
        const bool removed = game.check_lines(centre);
        paint_pending();
        const double spent = seconds_between(start, Clock::now());
        // Checked in each iteration, since a check that removed nothing would be fast and make the
        // row look good. All 33 balls must go, which brings ball_count from 33 to 0.
        if (!removed || game.ball_count != 0) {
            state.SkipWithError("the crossing lines of nine were not removed");
            return;
        }
        // The floor: the same pictures and score digits shown without any rule around them.
        restore_star(game, star);
        const auto floor_start = Clock::now();
        for (int cell : star) game.set_field(cell, 81);
        board.window().counter->set_number(points_for_32);
        paint_pending();
        floor += seconds_between(floor_start, Clock::now());
        state.SetIterationTime(spent);
        measured += spent;
        ++i;
    }
    const double per_check = measured / double(i);
    report_against_floor(state, per_check, floor / double(i), "showing its 33 pictures and the score alone");
}

}  // namespace

void register_board_benchmarks()
{
    // With manual time the library counts what SetIterationTime was given, so preparing the board
    // and timing the floor do not enter the result.
    benchmark::RegisterBenchmark("set_field/read_decode_paint", set_field_against_decoding)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("highlight_tick/worst_case", highlight_tick_against_period)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

// Registered apart from the other board rows because main puts the route benchmarks between them.
void register_line_benchmarks()
{
    benchmark::RegisterBenchmark("check_lines/crossing_nines", check_lines_against_its_pictures)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}
