// A timer that calls its tick handler at a fixed interval from creation on, and can sleep while its ticks would find nothing to do.
#pragma once

#include "platform/tick_schedule.h"

#include <QObject>
#include <QTimer>

#include <functional>

class TTimer : public QObject {
    Q_OBJECT
public:
    TTimer(QObject* owner, int interval_ms, std::function<void()> on_timer);

    // For good: no tick follows, and resume does not bring it back.
    void stop();
    int interval() const { return interval_ms_; }
    bool enabled() const { return !stopped_; }

    // No wake-up at all until resume. The schedule goes on meanwhile: the first tick after
    // resume comes at the next slot of the old beat, where an unpaused timer's would have come,
    // and not at once. The owner pauses only while a tick would change nothing.
    void pause();
    void resume();
    bool paused() const { return paused_; }

private:
    void tick();
    void arm(std::int64_t now);

    int interval_ms_;
    // One shot at a time, each aimed at the next tick of the schedule.
    QTimer timer_;
    TickSchedule schedule_;
    std::function<void()> on_timer_;
    bool stopped_ = false;
    bool paused_ = false;
    bool in_handler_ = false;
};

// The monotonic clock the schedules run on, in nanoseconds.
std::int64_t monotonic_now_ns();
