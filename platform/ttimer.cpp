// A timer that calls its tick handler at a fixed interval from creation on, and can sleep while its ticks would find nothing to do.
#include "platform/ttimer.h"

#include "platform/handler.h"

#include <QPointer>

#include <chrono>

std::int64_t monotonic_now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TTimer::TTimer(QObject* owner, int interval_ms, std::function<void()> on_timer)
    : QObject(owner), interval_ms_(interval_ms), on_timer_(std::move(on_timer))
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TTimer::tick);
    const std::int64_t now = monotonic_now_ns();
    schedule_ = TickSchedule::starting_at(now, std::int64_t(interval_ms) * 1000000);
    arm(now);
}

void TTimer::stop()
{
    stopped_ = true;
    timer_.stop();
}

void TTimer::pause()
{
    if (stopped_) return;
    paused_ = true;
    timer_.stop();
}

void TTimer::resume()
{
    if (stopped_ || !paused_) return;
    paused_ = false;
    // Whatever ended the pause happened before now, so up to now no tick had work.
    const std::int64_t now = monotonic_now_ns();
    schedule_.resume(now);
    arm(now);
}

void TTimer::arm(std::int64_t now) { timer_.start(schedule_.milliseconds_from(now)); }

void TTimer::tick()
{
    const std::int64_t now = monotonic_now_ns();
    schedule_.ticked(now);
    // Armed before the handler runs, so the ticks go on while the handler shows a modal window.
    arm(now);
    // A tick that falls due while this timer's own handler is still running is left out, as
    // Qt leaves out a repeating timer's.
    if (in_handler_) return;
    QPointer<TTimer> alive(this);
    in_handler_ = true;
    const std::optional<QString> failure = failure_of(on_timer_);
    if (!alive) return;
    in_handler_ = false;
    // Reported once the handler is over, so this timer goes on ticking behind the box too.
    if (failure) show_error(*failure);
}
