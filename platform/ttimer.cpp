// A timer that calls its tick handler at a fixed interval from creation on.
#include "platform/ttimer.h"

#include "platform/handler.h"

TTimer::TTimer(QObject* owner, int interval_ms, std::function<void()> on_timer)
    : QObject(owner), on_timer_(std::move(on_timer))
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval_ms);
    connect(&timer_, &QTimer::timeout, this, [this] { guarded(on_timer_); });
    timer_.start();
}
