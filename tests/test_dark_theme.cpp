// "Next Balls:" under light and dark themes: black as designed on a light window, the theme's text colour on a dark one.
#include "app/main_window.h"
#include "fixtures/main_window_fixture.h"

#include <QApplication>
#include <QLabel>

namespace {

QPalette palette_of(QColor window, QColor text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

TEST(DarkTheme, nextBallsIsBlackOnALightWindowAndTheThemesTextColourOnADarkOne)
{
    // A light theme whose text is not black still gets the designed black.
    const struct {
        const char* name;
        QPalette palette;
        QColor colour;
    } cases[] = {
        {"Qt's own light palette", QPalette(), Qt::black},
        {"a light theme with grey text", palette_of(QColor(0xf6, 0xf5, 0xf4), QColor(0x2e, 0x34, 0x36)), Qt::black},
        {"a dark Fusion palette", palette_of(QColor(0x35, 0x35, 0x35), Qt::white), Qt::white},
        {"Adwaita dark", palette_of(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec)), QColor(0xee, 0xee, 0xec)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(next_balls_colour(c.palette), c.colour);
    }
}

class DarkThemeWindow : public MainWindowFixture {
protected:
    ~DarkThemeWindow() override { QApplication::setPalette(QPalette()); }
    static QColor label_colour()
    {
        return Form1->findChild<QLabel*>(QStringLiteral("incoming"))->palette().color(QPalette::WindowText);
    }
};

TEST_F(DarkThemeWindow, theLabelFollowsAThemeThatChangesWhileTheGameRuns)
{
    // A desktop that switches to its dark style under a running game keeps the label readable,
    // and switching back gives the designed black again.
    start();
    EXPECT_EQ(label_colour(), QColor(Qt::black));
    QApplication::setPalette(palette_of(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec)));
    QApplication::processEvents();  // the change reaches the windows through the event loop
    EXPECT_EQ(label_colour(), QColor(0xee, 0xee, 0xec));
    QApplication::setPalette(QPalette());
    QApplication::processEvents();
    EXPECT_EQ(label_colour(), QColor(Qt::black));
}

}  // namespace
