// The soak run: the robot player of the tests plays whole games by the thousand, the board checked after every tick.
//
// Usage: orbalo_soak GAMES SEED. Prints one line of figures; exits 1 when an invariant broke,
// after printing the board on which it broke.
#include "app/title.h"
#include "engine/spielklasse.h"
#include "engine/random_source.h"
#include "platform/application.h"
#include "fixtures/game_board.h"
#include "fixtures/robot.h"
#include "fixtures/working_directory.h"

#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GAMES SEED\n", argv[0]);
        return 2;
    }
    const long long games = std::atoll(argv[1]);
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    Application app(qt_argc, argv);
    app.set_title(game_title());

    QElapsedTimer clock;
    clock.start();
    RobotTally total;
    {
        WorkingDirectory dir;
        TestWindow window;
        set_random_state(1);
        const std::unique_ptr<Spielklasse> engine = build_game_board(window);
        RobotPlayer robot(*engine, window, seed);
        // In rounds, so a long run shows that it is alive.
        constexpr long long round = 500;
        while (total.games < games && total.violation.empty()) {
            const RobotTally tally = robot.play_games(std::min(round, games - total.games));
            total.games += tally.games;
            total.moves += tally.moves;
            total.ticks += tally.ticks;
            total.points += tally.points;
            total.violation = tally.violation;
            total.violation_board = tally.violation_board;
            std::fprintf(stderr, "  seed %u: %lld of %lld games\n", seed, total.games, games);
        }
        // The robot's clock goes with it.
        use_calendar_clock();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("games=%lld moves=%lld ticks=%lld points=%lld peak_rss_kb=%ld seconds=%.1f violation=%s\n", total.games,
                total.moves, total.ticks, total.points, usage.ru_maxrss, clock.elapsed() / 1000.0,
                total.violation.empty() ? "none" : ("\"" + total.violation + "\" on " + total.violation_board).c_str());
    return total.violation.empty() ? 0 : 1;
}
