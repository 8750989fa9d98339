// Quiet when idle: the timers sleep while nothing moves and tick on their old schedule once something does.
#include "app/main_window.h"
#include "app/quiet_timers.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "fixtures/main_window_fixture.h"
#include "platform/tick_schedule.h"
#include "platform/ttimer.h"

#include <QElapsedTimer>
#include <QTest>

#include <vector>

namespace {

constexpr std::int64_t ms = 1000000;

TEST(TickScheduleTest, aTickKeepsTheScheduleUnlessItCameAWholeIntervalLate)
{
    // As a repeating Qt timer: a late tick does not shift the ones after it, one that missed
    // a whole interval starts the count afresh from when it came.
    const struct {
        const char* name;
        std::int64_t due;
        std::int64_t handled;
        std::int64_t next;
    } cases[] = {
        {"on time", 100 * ms, 100 * ms, 200 * ms},
        {"a little late", 100 * ms, 130 * ms, 200 * ms},
        {"late by just under an interval", 100 * ms, 200 * ms, 200 * ms},
        {"late by more than an interval", 100 * ms, 250 * ms, 350 * ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TickSchedule schedule{100 * ms, c.due};
        schedule.ticked(c.handled);
        EXPECT_EQ(schedule.due, c.next);
    }
}

TEST(TickScheduleTest, resumingLeavesOutTheQuietTicksAndKeepsThePhase)
{
    // Every tick due while nothing moved is left out; the next lands on the old schedule, not
    // an interval after the event that ended the pause.
    const struct {
        const char* name;
        std::int64_t due;
        std::int64_t quiet_until;
        std::int64_t first_after;
    } cases[] = {
        {"pause shorter than an interval", 300 * ms, 250 * ms, 300 * ms},
        {"pause over many ticks, off the beat", 300 * ms, 1234 * ms, 1350 * ms},
        {"quiet up to a tick's very moment", 300 * ms, 450 * ms, 600 * ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TickSchedule schedule{150 * ms, c.due};
        schedule.resume(c.quiet_until);
        EXPECT_EQ(schedule.due, c.first_after);
    }
    TickSchedule schedule{150 * ms, 300 * ms};
    EXPECT_EQ(schedule.milliseconds_from(299 * ms + 1), 1);  // rounded up, never early
    EXPECT_EQ(schedule.milliseconds_from(301 * ms), 0);
}

TEST(TickScheduleTest, aPausedTimerTicksOnItsOldScheduleOnceResumed)
{
    // The real timer on the real clock: ticks before and after a pause that ends off the beat
    // all lie on one 50 ms grid.
    std::vector<std::int64_t> ticks;
    TTimer timer(nullptr, 50, [&ticks] { ticks.push_back(monotonic_now_ns()); });
    QElapsedTimer clock;
    clock.start();
    while (ticks.size() < 3 && clock.elapsed() < 2000) QTest::qWait(1);
    timer.pause();
    QTest::qWait(50 * 4 + 23);
    ASSERT_EQ(ticks.size(), 3u) << "ticks came while paused";
    // The owner looks again each time the event loop wakes: still nothing to do, until now.
    timer.pause();
    timer.resume();
    while (ticks.size() < 5 && clock.elapsed() < 4000) QTest::qWait(1);
    ASSERT_EQ(ticks.size(), 5u);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const std::int64_t off_grid = (ticks[i] - ticks[0]) % (50 * ms);
        // A loaded machine may handle a tick a little late, never early.
        EXPECT_LT(std::min(off_grid, 50 * ms - off_grid), 12 * ms) << "tick " << i;
    }
    EXPECT_GE(ticks[3] - ticks[2], 5 * 50 * ms - 12 * ms);
}

using QuietWhenIdle = MainWindowFixture;

bool both_paused() { return Form1->movetimer->paused() && Form1->highlighttimer->paused(); }

TEST_F(QuietWhenIdle, theTimersSleepOnceTheFirstBallsHaveSettledAndWakeForASelection)
{
    // Nothing selected, growing, shrinking or walking: no tick would change a thing, so
    // neither timer wakes the program. A click sets the bounce going and both tick again.
    start();
    EXPECT_FALSE(both_paused());  // the first balls are growing
    QElapsedTimer clock;
    clock.start();
    while (!both_paused() && clock.elapsed() < 3000) QTest::qWait(10);
    ASSERT_TRUE(both_paused());
    EXPECT_FALSE(anything_moves(*Form1->engine));
    EXPECT_TRUE(Form1->movetimer->enabled());

    const int ball = Form1->engine->spawned[1] == Spielklasse::no_cell ? 49 : Form1->engine->spawned[1];
    QTest::mouseClick(cells[ball], Qt::LeftButton);
    QTest::qWait(1);
    EXPECT_FALSE(Form1->movetimer->paused());
    EXPECT_FALSE(Form1->highlighttimer->paused());
    QTest::qWait(400);
    EXPECT_GT(cells[ball]->value, 8);  // bouncing
}

}  // namespace
