// Quiet when idle: each timer sleeps while its ticks have nothing to do and wakes on its old beat once they do.
#include "app/main_window.h"
#include "app/quiet_timers.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "fixtures/main_window_fixture.h"
#include "platform/tick_schedule.h"
#include "platform/ttimer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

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
    // Every tick due while paused is left out; the next lands on the old schedule, not an
    // interval after the resume and not at once.
    const struct {
        const char* name;
        std::int64_t due;
        std::int64_t resumed;
        std::int64_t first_after;
    } cases[] = {
        {"pause shorter than an interval", 300 * ms, 250 * ms, 300 * ms},
        {"pause over many ticks, off the beat", 300 * ms, 1234 * ms, 1350 * ms},
        {"resumed at a tick's very moment", 300 * ms, 450 * ms, 600 * ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TickSchedule schedule{150 * ms, c.due};
        schedule.resume(c.resumed);
        EXPECT_EQ(schedule.due, c.first_after);
    }
    TickSchedule schedule{150 * ms, 300 * ms};
    EXPECT_EQ(schedule.milliseconds_from(299 * ms + 1), 1);  // rounded up, never early
    EXPECT_EQ(schedule.milliseconds_from(301 * ms), 0);
}

TEST(QuietTimersTest, aTimerWokenByAnEventTicksAtTheNextSlotOfItsOldBeatNotAtOnce)
{
    // The real event loop pauses the timer before it sleeps and resumes it after the event
    // that gave it work, with no look in between. Each "click" comes some way into a beat,
    // two beats after the last tick; the first tick after it belongs at the next slot of the
    // beat the timer kept from its creation, as if it had never slept.
    constexpr int interval = 40;
    const int offsets[] = {5, 12, 20, 28, 35};
    bool has_work = true;
    std::vector<std::int64_t> ticks;
    QEventLoop loop;
    const std::int64_t created_after = monotonic_now_ns();
    TTimer timer(nullptr, interval, [&] {
        ticks.push_back(monotonic_now_ns());
        has_work = false;  // each tick does the one piece of work there was
        loop.quit();
    });
    QuietTimers quiet(nullptr);
    quiet.watch(&timer, [&has_work] { return has_work; });
    const auto next_tick = [&loop] {
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        bound.start(3000);
        loop.exec();
    };
    next_tick();
    for (const int offset : offsets) {
        SCOPED_TRACE(offset);
        ASSERT_FALSE(ticks.empty());
        // The slot of the last tick, counted from creation: a late tick is still in its own.
        const std::int64_t slot = (ticks.back() - created_after) / (interval * ms);
        const std::int64_t click_at = created_after + (slot + 2) * interval * ms + offset * ms;
        const std::size_t before = ticks.size();
        QTimer::singleShot(int((click_at - monotonic_now_ns()) / ms), [&has_work] { has_work = true; });
        next_tick();
        ASSERT_EQ(ticks.size(), before + 1) << "no tick after the event";
        // A busy machine may tick late, never early.
        EXPECT_GE(ticks.back(), created_after + (slot + 3) * interval * ms - ms)
            << "ticked " << (ticks.back() - click_at) / ms << " ms after the event";
    }
}

using QuietWhenIdle = MainWindowFixture;

TEST_F(QuietWhenIdle, onlyTheTimerWhoseTicksHaveWorkWakesTheProgram)
{
    // Nothing selected, growing, shrinking or walking: no tick would change a thing, so
    // neither timer wakes the program. A selected ball bounces on highlight ticks alone; the
    // move timer runs only while the ball walks.
    start();
    EXPECT_FALSE(Form1->highlighttimer->paused());  // the first balls are growing
    const auto wait_for = [](const auto& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 3000) QTest::qWait(10);
        return done();
    };
    ASSERT_TRUE(wait_for([] { return Form1->highlighttimer->paused(); }));
    EXPECT_TRUE(Form1->movetimer->paused());
    EXPECT_TRUE(Form1->movetimer->enabled());

    QTest::mouseClick(cells[49], Qt::LeftButton);
    QTest::qWait(1);
    EXPECT_FALSE(Form1->highlighttimer->paused());
    EXPECT_TRUE(Form1->movetimer->paused());
    ASSERT_TRUE(wait_for([] { return cells[49]->value > 8; }));  // bouncing
    EXPECT_TRUE(Form1->movetimer->paused());

    QTest::mouseClick(cells[0], Qt::LeftButton);
    ASSERT_TRUE(Form1->engine->moving);
    QTest::qWait(1);
    EXPECT_FALSE(Form1->movetimer->paused());
    ASSERT_TRUE(wait_for([] { return !Form1->engine->moving; }));
    QTest::qWait(1);
    EXPECT_TRUE(Form1->movetimer->paused());
}

}  // namespace
