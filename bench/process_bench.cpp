// Start-up to the first painted frame, CPU use and wake-ups, measured on separate processes beside a floor window.
#include "rows.h"

#include "measure.h"
#include "monotonic_clock.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

const QString probe_program = QStringLiteral(ORBALO_STARTUP_PROBE);
const QString game_program = QStringLiteral(ORBALO_GAME_PROGRAM);

// A display of their own for the processes these rows start, where Xvfb is installed: the
// game meets a real X server, as on a desktop, and no other program's windows. Without Xvfb
// they run on the platform the benchmark itself was given.
class PrivateDisplay {
public:
    PrivateDisplay()
    {
        environment_ = QProcessEnvironment::systemEnvironment();
        server_.setProgram(QStringLiteral("Xvfb"));
        // -displayfd 1: the server picks a free display and writes its number to its output.
        // -noreset: without it the server starts afresh whenever its last client leaves, as it
        // does after each launch here, and the next launch waits up to a tenth of a second for
        // that; a desktop always has clients, so it never does.
        server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-noreset")});
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start();
        if (!server_.waitForStarted(5000)) return;
        QByteArray number;
        while (!number.contains('\n') && server_.waitForReadyRead(10000)) number += server_.readAllStandardOutput();
        if (!number.contains('\n')) {
            server_.kill();
            server_.waitForFinished();
            return;
        }
        environment_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        name_ = QStringLiteral("Xvfb");
    }
    ~PrivateDisplay()
    {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // The environment of a process started here, with `extra` added (NAME=value).
    QProcessEnvironment environment(const QStringList& extra = {}) const
    {
        QProcessEnvironment with = environment_;
        for (const QString& pair : extra) with.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        return with;
    }
    // "Xvfb", or the platform the processes inherited.
    std::string name() const { return name_.isEmpty() ? environment_.value(QStringLiteral("QT_QPA_PLATFORM")).toStdString() : name_.toStdString(); }

private:
    QProcess server_;
    QProcessEnvironment environment_;
    QString name_;
};

PrivateDisplay& display()
{
    static PrivateDisplay the_display;
    return the_display;
}

struct Launch {
    double seconds = 0;
    int width = 0;
    int height = 0;
    // What the process used of the processor by then, all its threads together.
    double cpu_seconds = 0;
};

// From the moment the process is spawned to its first complete frame; the probe reads the same
// monotonic clock, so its report needs no translation.
Launch launch_probe(const QStringList& arguments, const QStringList& environment = {})
{
    QProcess probe;
    probe.setProgram(probe_program);
    probe.setArguments(arguments);
    probe.setProcessEnvironment(display().environment(environment));
    const long long spawned = monotonic_ns();
    probe.start();
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        probe.kill();
        probe.waitForFinished();
        throw std::runtime_error("the start-up probe reported no first frame: " +
                                 probe.readAllStandardError().toStdString());
    }
    const QList<QByteArray> words = probe.readAllStandardOutput().simplified().split(' ');
    if (words.size() != 7 || words[0] != "first_paint_ns") throw std::runtime_error("the start-up probe said something else");
    return {double(words[1].toLongLong() - spawned) / 1e9, words[3].toInt(), words[4].toInt(),
            double(words[6].toLongLong()) / 1e9};
}

QStringList floor_arguments(const char* mode, const Launch& like)
{
    return {QString::fromLatin1(mode), QString::number(like.width), QString::number(like.height)};
}

// The game's start-up against a window of its size with the same menu bar, launched in turns
// (game, floor, game, floor, ...) so that whatever else the machine does falls on both alike.
// The verdict is the median of the pairs' ratios; the processor time to the first frame, which
// a busy machine stretches far less than the time, is shown beside it as `cpu_ratio`.
void startup_against_menu_window(benchmark::State& state, const QStringList& environment, double target)
{
    constexpr int pairs = 25;
    try {
        for (auto _ : state) {
            // One launch of each kind first, unmeasured, so that all find the libraries in the page cache.
            const Launch game_size = launch_probe({QStringLiteral("game")}, environment);
            launch_probe(floor_arguments("menu", game_size), environment);
            launch_probe(floor_arguments("bare", game_size), environment);
            std::vector<double> game;
            std::vector<double> menu;
            std::vector<double> bare;
            std::vector<double> ratios;
            std::vector<double> cpu_ratios;
            for (int i = 0; i < pairs; ++i) {
                const Launch with_game = launch_probe({QStringLiteral("game")}, environment);
                const Launch with_menu = launch_probe(floor_arguments("menu", game_size), environment);
                game.push_back(with_game.seconds);
                menu.push_back(with_menu.seconds);
                bare.push_back(launch_probe(floor_arguments("bare", game_size), environment).seconds);
                ratios.push_back(with_game.seconds / with_menu.seconds);
                cpu_ratios.push_back(with_game.cpu_seconds / with_menu.cpu_seconds);
            }
            const double game_median = median(game);
            const double menu_median = median(menu);
            const double ratio = median(ratios);
            state.SetIterationTime(game_median);
            state.counters["pair_ratio"] = ratio;
            state.counters["cpu_ratio"] = median(cpu_ratios);
            state.counters["bare_floor"] = median(bare);
            char target_text[64];
            std::snprintf(target_text, sizeof target_text, "<= %.2f x floor, median of pairs %.2f", target, ratio);
            report_against_floor(state, game_median, menu_median,
                                 "window of the same size with the same menu bar, same start, on " + display().name() +
                                     " (medians of " + std::to_string(pairs) + " pairs)",
                                 target_text, ratio <= target);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void startup_at_scale_1(benchmark::State& state) { startup_against_menu_window(state, {}, 1.15); }

void startup_at_scale_2(benchmark::State& state)
{
    startup_against_menu_window(state, {QStringLiteral("QT_SCALE_FACTOR=2")}, 1.4);
}

void stop(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

// What two programs started side by side use over the same 10 s, once both have settled.
struct SideBySide {
    double game_cpu_seconds = 0;
    double floor_cpu_seconds = 0;
    long long game_wakeups = 0;  // every thread's
    long long floor_wakeups = 0;
    long long game_main_wakeups = 0;  // the main thread's alone
    long long floor_main_wakeups = 0;
};

constexpr double measured_seconds = 10;

void start_quietly(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(display().environment());
    // The platform's notes on stderr would break into the table; a program that fails shows
    // by not running any more.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
}

SideBySide side_by_side(const QString& game_program_name, const QStringList& game_arguments, const char* floor_mode)
{
    // The first balls grow in and settle within a second, and the bounce starts half a
    // second after that; from then on the board is as each row wants it.
    constexpr double settle_seconds = 2.5;
    const Launch size = launch_probe({QStringLiteral("game")});
    QProcess game;
    QProcess floor;
    start_quietly(game, game_program_name, game_arguments);
    start_quietly(floor, probe_program, floor_arguments(floor_mode, size));
    if (!game.waitForStarted() || !floor.waitForStarted()) throw std::runtime_error("could not start the game");
    std::this_thread::sleep_for(std::chrono::duration<double>(settle_seconds));
    const long long game_pid = game.processId();
    const long long floor_pid = floor.processId();
    SideBySide use;
    use.game_cpu_seconds = -cpu_seconds_of(game_pid);
    use.floor_cpu_seconds = -cpu_seconds_of(floor_pid);
    use.game_wakeups = -wakeups_of(game_pid);
    use.floor_wakeups = -wakeups_of(floor_pid);
    use.game_main_wakeups = -main_thread_wakeups_of(game_pid);
    use.floor_main_wakeups = -main_thread_wakeups_of(floor_pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(measured_seconds));
    use.game_cpu_seconds += cpu_seconds_of(game_pid);
    use.floor_cpu_seconds += cpu_seconds_of(floor_pid);
    use.game_wakeups += wakeups_of(game_pid);
    use.floor_wakeups += wakeups_of(floor_pid);
    use.game_main_wakeups += main_thread_wakeups_of(game_pid);
    use.floor_main_wakeups += main_thread_wakeups_of(floor_pid);
    const bool still_running = game.state() == QProcess::Running && floor.state() == QProcess::Running;
    stop(game);
    stop(floor);
    if (!still_running) throw std::runtime_error("the game ended while it was measured");
    return use;
}

SideBySide idle_side_by_side() { return side_by_side(game_program, {}, "idle"); }

void idle_cpu_against_bare_window(benchmark::State& state)
{
    try {
        for (auto _ : state) {
            const SideBySide use = idle_side_by_side();
            state.SetIterationTime(use.game_cpu_seconds);
            const double share = use.game_cpu_seconds / measured_seconds;
            report_against_floor(state, use.game_cpu_seconds, use.floor_cpu_seconds, "bare window idle in the same 10 s",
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
            const SideBySide use = idle_side_by_side();
            // The row's time column shows the wake-ups counted, as if they were seconds.
            state.SetIterationTime(double(use.game_wakeups));
            state.counters["wakeups"] = double(use.game_wakeups);
            state.counters["floor_wakeups"] = double(use.floor_wakeups);
            report_against_floor(state, double(use.game_wakeups), double(use.floor_wakeups),
                                 "bare window idle in the same 10 s (" + std::to_string(use.floor_wakeups) + ")",
                                 "no more than the floor (" + std::to_string(use.game_wakeups) + ")",
                                 use.game_wakeups <= use.floor_wakeups);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// One selected ball bounces: only the highlight timer has work, 6.7 ticks a second, each
// with its paint. The floor is the same menu window repainting one cell at that pace.
void bounce_wakeups_against_ticking_window(benchmark::State& state)
{
    constexpr long long target = 160;
    try {
        for (auto _ : state) {
            const SideBySide use = side_by_side(probe_program, {QStringLiteral("bounce")}, "tick");
            state.SetIterationTime(double(use.game_main_wakeups));
            state.counters["wakeups"] = double(use.game_main_wakeups);
            state.counters["floor_wakeups"] = double(use.floor_main_wakeups);
            state.counters["all_threads"] = double(use.game_wakeups);
            report_against_floor(state, double(use.game_main_wakeups), double(use.floor_main_wakeups),
                                 "menu window repainting a cell every 150 ms on " + display().name() + " (" +
                                     std::to_string(use.floor_main_wakeups) + ")",
                                 "<= " + std::to_string(target) + " main-thread wake-ups (" +
                                     std::to_string(use.game_main_wakeups) + ")",
                                 use.game_main_wakeups <= target);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void register_process_benchmarks()
{
    benchmark::RegisterBenchmark("startup/first_paint", startup_at_scale_1)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/first_paint_scale_2", startup_at_scale_2)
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
    benchmark::RegisterBenchmark("bounce/main_thread_wakeups_over_10s", bounce_wakeups_against_ticking_window)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
}
