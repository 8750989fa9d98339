// The picture control's click: a left button pressed and released over the same control, nothing else.
#include "platform/timage.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class CountingImage : public TImage {
public:
    using TImage::TImage;
    int clicks = 0;

protected:
    void Click() override { ++clicks; }
};

struct Press {
    const char* name;
    Qt::MouseButton pressed;
    Qt::MouseButton released;
    QPoint release_at;
    int clicks;
};

const QPoint inside(20, 20);

TEST(PictureControl, clicksOnlyForTheLeftButtonPressedAndReleasedOverIt)
{
    // A board cell acts on the player's click alone: the right button, a press of one button
    // and release of another, or a press dragged off the cell before release, click nothing.
    const Press presses[] = {
        {"leftInside", Qt::LeftButton, Qt::LeftButton, inside, 1},
        {"leftReleasedOnTheFarEdge", Qt::LeftButton, Qt::LeftButton, QPoint(39, 39), 1},
        {"rightInside", Qt::RightButton, Qt::RightButton, inside, 0},
        {"rightPressedLeftReleased", Qt::RightButton, Qt::LeftButton, inside, 0},
        {"leftPressedRightReleased", Qt::LeftButton, Qt::RightButton, inside, 0},
        {"releasedRightOfIt", Qt::LeftButton, Qt::LeftButton, QPoint(40, 20), 0},
        {"releasedBelowIt", Qt::LeftButton, Qt::LeftButton, QPoint(20, 45), 0},
        {"releasedAboveLeftOfIt", Qt::LeftButton, Qt::LeftButton, QPoint(-1, -1), 0},
    };
    QWidget window;
    window.resize(120, 120);
    auto* image = new CountingImage(&window);
    image->set_bounds(40, 40, 40, 40);
    window.show();
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        image->clicks = 0;
        QTest::mousePress(image, p.pressed, Qt::NoModifier, inside);
        QTest::mouseRelease(image, p.released, Qt::NoModifier, p.release_at);
        EXPECT_EQ(image->clicks, p.clicks);
    }
}

}  // namespace
