// When a fixed-interval timer ticks next, kept the way a repeating Qt timer keeps it, also across a pause.
#include "platform/tick_schedule.h"

void TickSchedule::ticked(std::int64_t now)
{
    due += interval;
    if (due < now) due = now + interval;
}

void TickSchedule::resume(std::int64_t now)
{
    if (due > now) return;
    const std::int64_t skipped = (now - due) / interval + 1;
    due += skipped * interval;
}

int TickSchedule::milliseconds_from(std::int64_t now) const
{
    constexpr std::int64_t millisecond = 1000000;
    if (due <= now) return 0;
    return static_cast<int>((due - now + millisecond - 1) / millisecond);
}
