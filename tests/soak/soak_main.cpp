// The soak run: the tests' two robot players, patient and impatient, play whole games by the thousand, the board checked after every tick.
//
// Usage: orbalo_soak GAMES SEED. Prints one line of figures per robot; exits 1 when an invariant broke,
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
#include <utility>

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
    // The patient robot and the impatient one each play the whole number of games.
    RobotTally polite;
    RobotTally impatient;
    {
        WorkingDirectory dir;
        TestWindow window;
        set_random_state(1);
        const std::unique_ptr<Spielklasse> engine = build_game_board(window);
        RobotPlayer patient_robot(*engine, window, seed);
        ImpatientRobot impatient_robot(*engine, window, seed);
        // In rounds, so a long run shows that it is alive.
        constexpr long long round = 500;
        const auto add = [](RobotTally& total, const RobotTally& tally) {
            total.games += tally.games;
            total.moves += tally.moves;
            total.clicks += tally.clicks;
            total.ticks += tally.ticks;
            total.points += tally.points;
            total.violation = tally.violation;
            total.violation_board = tally.violation_board;
        };
        while ((polite.games < games || impatient.games < games) && polite.violation.empty() &&
               impatient.violation.empty()) {
            if (polite.games < games) add(polite, patient_robot.play_games(std::min(round, games - polite.games)));
            if (impatient.games < games && polite.violation.empty())
                add(impatient, impatient_robot.play_games(std::min(round, games - impatient.games)));
            std::fprintf(stderr, "  seed %u: %lld and %lld of %lld games\n", seed, polite.games, impatient.games, games);
        }
        // The robots' clock goes with them.
        use_calendar_clock();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    for (const auto& [name, total] : {std::pair<const char*, const RobotTally&>{"polite", polite}, {"impatient", impatient}})
        std::printf("%s games=%lld moves=%lld clicks=%lld ticks=%lld points=%lld peak_rss_kb=%ld seconds=%.1f violation=%s\n",
                    name, total.games, total.moves, total.clicks, total.ticks, total.points, usage.ru_maxrss,
                    clock.elapsed() / 1000.0,
                    total.violation.empty() ? "none" : ("\"" + total.violation + "\" on " + total.violation_board).c_str());
    const bool held = polite.violation.empty() && impatient.violation.empty();
    return held ? 0 : 1;
}
