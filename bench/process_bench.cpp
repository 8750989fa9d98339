// Start-up to the first painted frame and CPU use while idle, measured on separate processes beside a bare window.
#include "rows.h"

#include "measure.h"
#include "monotonic_clock.h"

#include <QProcess>
#include <QStringList>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

const QString probe_program = QStringLiteral(ORBALO_STARTUP_PROBE);
const QString game_program = QStringLiteral(ORBALO_GAME_PROGRAM);

struct Launch {
    double seconds = 0;
    int width = 0;
    int height = 0;
};

// From the moment the process is spawned to its first complete frame; the probe reads the same
// monotonic clock, so its report needs no translation.
Launch launch_probe(const QStringList& arguments)
{
    QProcess probe;
    probe.setProgram(probe_program);
    probe.setArguments(arguments);
    const long long spawned = monotonic_ns();
    probe.start();
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        probe.kill();
        probe.waitForFinished();
        throw std::runtime_error("the start-up probe reported no first frame: " +
                                 probe.readAllStandardError().toStdString());
    }
    const QList<QByteArray> words = probe.readAllStandardOutput().simplified().split(' ');
    if (words.size() != 5 || words[0] != "first_paint_ns") throw std::runtime_error("the start-up probe said something else");
    return {double(words[1].toLongLong() - spawned) / 1e9, words[3].toInt(), words[4].toInt()};
}

QStringList bare_arguments(const char* mode, const Launch& like)
{
    return {QString::fromLatin1(mode), QString::number(like.width), QString::number(like.height)};
}

void startup_against_bare_window(benchmark::State& state)
{
    constexpr int runs = 12;
    try {
        for (auto _ : state) {
            // One launch of each kind first, unmeasured, so that all find the libraries in the page cache.
            const Launch game_size = launch_probe({QStringLiteral("game")});
            launch_probe(bare_arguments("bare", game_size));
            launch_probe(bare_arguments("text", game_size));
            std::vector<double> game;
            std::vector<double> bare;
            std::vector<double> text;
            // Taking turns spreads whatever else the machine does over all three alike.
            for (int i = 0; i < runs; ++i) {
                game.push_back(launch_probe({QStringLiteral("game")}).seconds);
                bare.push_back(launch_probe(bare_arguments("bare", game_size)).seconds);
                text.push_back(launch_probe(bare_arguments("text", game_size)).seconds);
            }
            const double game_median = median(game);
            const double bare_median = median(bare);
            state.SetIterationTime(game_median);
            state.counters["text_floor"] = median(text);
            report_against_floor(state, game_median, bare_median,
                                 "bare window of the same size, same start (medians of 12)", "<= 1.5 x floor",
                                 game_median <= 1.5 * bare_median);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void stop(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

// What the game and a bare window of its size use while idle, side by side over the same 10 s.
struct IdleUse {
    double game_cpu_seconds = 0;
    double bare_cpu_seconds = 0;
    long long game_wakeups = 0;
    long long bare_wakeups = 0;
};

constexpr double idle_seconds = 10;

IdleUse idle_side_by_side()
{
    constexpr double settle_seconds = 2;
    const Launch size = launch_probe({QStringLiteral("game")});
    QProcess game;
    game.setProgram(game_program);
    // The platform's notes on stderr would break into the table; a game that fails shows
    // by not running any more.
    game.setStandardOutputFile(QProcess::nullDevice());
    game.setStandardErrorFile(QProcess::nullDevice());
    QProcess bare;
    bare.setProgram(probe_program);
    bare.setArguments(bare_arguments("idle", size));
    bare.setStandardOutputFile(QProcess::nullDevice());
    game.start();
    bare.start();
    if (!game.waitForStarted() || !bare.waitForStarted()) throw std::runtime_error("could not start the game");
    // The first three balls grow in and settle within a second; after that nothing moves.
    std::this_thread::sleep_for(std::chrono::duration<double>(settle_seconds));
    const double game_cpu = cpu_seconds_of(game.processId());
    const double bare_cpu = cpu_seconds_of(bare.processId());
    const long long game_wakeups = wakeups_of(game.processId());
    const long long bare_wakeups = wakeups_of(bare.processId());
    std::this_thread::sleep_for(std::chrono::duration<double>(idle_seconds));
    IdleUse use;
    use.game_cpu_seconds = cpu_seconds_of(game.processId()) - game_cpu;
    use.bare_cpu_seconds = cpu_seconds_of(bare.processId()) - bare_cpu;
    use.game_wakeups = wakeups_of(game.processId()) - game_wakeups;
    use.bare_wakeups = wakeups_of(bare.processId()) - bare_wakeups;
    const bool still_running = game.state() == QProcess::Running && bare.state() == QProcess::Running;
    stop(game);
    stop(bare);
    if (!still_running) throw std::runtime_error("the game ended while it should have been idle");
    return use;
}

void idle_cpu_against_bare_window(benchmark::State& state)
{
    try {
        for (auto _ : state) {
            const IdleUse use = idle_side_by_side();
            state.SetIterationTime(use.game_cpu_seconds);
            const double share = use.game_cpu_seconds / idle_seconds;
            report_against_floor(state, use.game_cpu_seconds, use.bare_cpu_seconds, "bare window idle in the same 10 s",
                                 "< 0.5 % of one core (" + percent(share) + ")", share < 0.005);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// A game that nothing moves in sleeps as soundly as a bare window: its timers are quiet.
void idle_wakeups_against_bare_window(benchmark::State& state)
{
    try {
        for (auto _ : state) {
            const IdleUse use = idle_side_by_side();
            // The row's time column shows the wake-ups counted, as if they were seconds.
            state.SetIterationTime(double(use.game_wakeups));
            state.counters["wakeups"] = double(use.game_wakeups);
            state.counters["floor_wakeups"] = double(use.bare_wakeups);
            report_against_floor(state, double(use.game_wakeups), double(use.bare_wakeups),
                                 "bare window idle in the same 10 s (" + std::to_string(use.bare_wakeups) + ")",
                                 "no more than the floor (" + std::to_string(use.game_wakeups) + ")",
                                 use.game_wakeups <= use.bare_wakeups);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void register_process_benchmarks()
{
    benchmark::RegisterBenchmark("startup/first_paint", startup_against_bare_window)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void register_idle_benchmarks()
{
    benchmark::RegisterBenchmark("idle/cpu_over_10s", idle_cpu_against_bare_window)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("idle/wakeups_over_10s", idle_wakeups_against_bare_window)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
}
