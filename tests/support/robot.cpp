// The robot player shared by the tests and the soak run: random selections, reachable targets, direct ticks.
#include "robot.h"

#include "engine/board_text.h"
#include "engine/color_value.h"
#include "engine/random_source.h"
#include "engine/tmyimage.h"
#include "game_fixture.h"
#include "view/animation.h"
#include "view/lcd.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Far more ticks than any game can need: a game that runs past this is stuck.
constexpr long long ticks_per_game_limit = 200000;

}  // namespace

RobotPlayer::RobotPlayer(Spielklasse& game, TestWindow& window, std::uint32_t seed)
    : game_(game), window_(window), random_(seed)
{
    // The clock reads this robot's counter, so it must be set anew before the robot is gone.
    set_clock([this] { return clock_seconds_; });
}

RobotTally RobotPlayer::play_games(long long games)
{
    // The engine reports a game's end through this hook; raising the count is what ends the inner
    // loop below.
    window_.during_highscore = [this] {
        tally_.points += game_.score_display->get_number();
        ++tally_.games;
    };
    game_.new_game();
    // Cleared after new_game(), so nothing counted during that call stays in the tally.
    tally_ = RobotTally{};
    while (tally_.games < games && tally_.violation.empty()) {
        const long long games_before = tally_.games;
        const long long ticks_before = tally_.ticks;
        while (tally_.games == games_before && tally_.violation.empty()) {
            // A new turn waits until the last ball has arrived, but ticks go on regardless.
            if (!game_.moving) play_turn();
            tick();
            if (tally_.ticks - ticks_before > ticks_per_game_limit) tally_.violation = "a game never ended";
        }
    }
    // The hook captures this robot, and another robot may play on the same window next.
    window_.during_highscore = nullptr;
    return tally_;
}

void RobotPlayer::play_turn()
{
    // A second a turn, so the spawns of each turn start from their own seed.
    ++clock_seconds_;
    std::vector<int> balls;
    std::vector<int> empty;
    for (int field = 0; field < board_cells; ++field) (cells[field]->value == 0 ? empty : balls).push_back(field);
    // Also keeps the modulo below from dividing by zero.
    if (balls.empty() || empty.empty()) return;
    QTest::mouseClick(cells[balls[random_() % balls.size()]], Qt::LeftButton);
    std::shuffle(empty.begin(), empty.end(), random_);
    // Tries each empty cell at most once until the engine starts a move. A walled-in ball ends the
    // turn without one, and the next turn picks again.
    for (int target : empty) {
        QTest::mouseClick(cells[target], Qt::LeftButton);
        if (game_.moving) {
            ++tally_.moves;
            return;
        }
    }
}

void RobotPlayer::tick()
{
    // The two timers on one 50 ms time line: moves every 100 ms, animations every 150 ms.
    elapsed_ms_ += 50;
    // Moves fall on ticks 2, 4, 6 and animations on 3, 6, 9; at 300 ms both run, the move first.
    if (elapsed_ms_ % 100 == 0) game_.move_step();
    if (elapsed_ms_ % 150 == 0) {
        animate_selected(game_);
        animate_spawned(game_);
        animate_vanishing(game_);
    }
    ++tally_.ticks;
    const std::string broken = check_invariants();
    if (!broken.empty() && tally_.violation.empty()) {
        tally_.violation = broken;
        tally_.violation_board = board_text();
    }
}

// Returns the first broken rule as text, or an empty string when all hold.
std::string RobotPlayer::check_invariants() const
{
    int not_vanishing = 0;
    for (int field = 0; field < board_cells; ++field) {
        const int v = cells[field]->value;
        // Checked first, so the picture lookup below gets only values in range.
        if (v < 0 || v > color_value::highest) return "a cell value outside 0..88";
        if (QString::fromStdString(color_value::picture_file(v)) != cells[field]->picture_file())
            return "a cell shows another picture than its value";
        if (v != 0 && !game_.is_vanishing(field)) ++not_vanishing;
    }
    // Vanishing balls leave the count while their cells still show shrinking frames: 12 filled
    // cells with 5 vanishing need a ball_count of 7.
    if (not_vanishing != game_.ball_count) return "ball_count differs from the balls not vanishing";
    if (game_.moving && (game_.selected == nullptr || !game_.route->not_empty()))
        return "moving without a selected ball and a route";
    for (int position = 1; position <= 3; ++position) {
        const int cell = game_.spawned[position];
        // The no_cell test must come first, as that marker is not a board index.
        if (cell != Spielklasse::no_cell && cells[cell]->value == 0) return "the spawned ring names an empty cell";
    }
    return {};
}
