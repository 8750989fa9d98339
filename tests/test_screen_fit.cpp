// Windows never partly off their screen: the designed place holds unless it would cut the window off.
#include "dialogs/help.h"
#include "platform/screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, aFrameMovesJustEnoughToLieInsideTheAvailableArea)
{
    // The About window at scale 2 on a 1600 x 1200 screen: 800 x 600 in layout pixels, the
    // window 324 x 565 with its frame at (300, 100).
    const QRect screen(0, 0, 800, 600);
    const struct {
        const char* name;
        QRect frame;
        QRect available;
        QPoint place;
    } cases[] = {
        {"fits where it stands", {300, 100, 324, 400}, screen, {300, 100}},
        {"off the bottom: up by the overhang", {300, 100, 324, 565}, screen, {300, 35}},
        {"off the right: left by the overhang", {600, 100, 324, 400}, screen, {476, 100}},
        {"off the top and the left", {-20, -5, 324, 400}, screen, {0, 0}},
        {"taller than the area: its top edge stays in reach", {300, 100, 324, 700}, screen, {300, 0}},
        {"a panel at the top of a second screen", {1900, 10, 324, 400}, {1600, 30, 1920, 1050}, {1900, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitted_position(c.frame, c.available), c.place);
    }
}

TEST(ScreenFit, aWindowPlacedPartlyOffTheScreenIsShownWhole)
{
    // A window whose place would cut it off is moved into the screen's corner, no further.
    Thelp_box rules(nullptr);
    const QRect screen = rules.screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1024, 768));
    rules.set_position(900, 500);
    const QRect frame = rules.frameGeometry();
    EXPECT_EQ(frame.bottomRight(), screen.bottomRight());
    rules.set_position(300, 100);
    EXPECT_EQ(rules.pos(), QPoint(300, 100));
}

TEST(ScreenFitOnTwoScreens, aWindowPlacedHalfOffTheSecondScreenIsFittedToThatScreen)
{
    // Screens one and two stand side by side; two has a ratio of 2, so it is 512 x 384 layout
    // pixels wide and high. A window half off two is moved into two, not back onto one.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2) GTEST_SKIP() << "needs the two screens of fixtures/two_screens.json (see tests/CMakeLists.txt)";
    const QRect second = screens[1]->availableGeometry();
    ASSERT_EQ(second, QRect(1024, 0, 512, 384));
    Thelp_box rules(nullptr);
    rules.setFixedSize(300, 200);
    const struct {
        const char* name;
        QPoint place;
        QPoint fitted;
    } cases[] = {
        {"half off its right edge", {1024 + 362, 50}, {1024 + 212, 50}},
        {"half off its bottom edge", {1100, 284}, {1100, 184}},
        {"half off both", {1024 + 362, 284}, {1024 + 212, 184}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rules.set_position(c.place.x(), c.place.y());
        EXPECT_EQ(rules.pos(), c.fitted);
        EXPECT_EQ(rules.screen(), screens[1]);
    }
}

}  // namespace
