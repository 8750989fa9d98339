// When a fixed-interval timer ticks next, kept the way a repeating Qt timer keeps it, also across a pause.
#pragma once

#include <cstdint>

// Times are nanoseconds on the monotonic clock.
struct TickSchedule {
    std::int64_t interval = 0;
    std::int64_t due = 0;  // the next tick

    static TickSchedule starting_at(std::int64_t now, std::int64_t interval) { return {interval, now + interval}; }

    // A tick handled at `now`: the next one falls an interval after this one was due, as a
    // repeating Qt timer keeps it; one that came later than that starts the count afresh.
    void ticked(std::int64_t now);

    // Back from a pause at `now`. The ticks due while paused would have done nothing and are
    // left out; `due` becomes the first tick of the same schedule after `now`.
    void resume(std::int64_t now);

    // Whole milliseconds from `now` to the next tick, rounded up so that it never comes early.
    int milliseconds_from(std::int64_t now) const;
};
