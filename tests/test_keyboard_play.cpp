// Keyboard play: the frame the arrow keys move over the board, and Space and Enter clicking under it.
#include "app/main_window.h"
#include "dialogs/about.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
#include "fixtures/game_fixture.h"
#include "fixtures/main_window_fixture.h"
#include "fixtures/modal.h"
#include "view/keyboard_cursor.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class KeyboardPlay : public MainWindowFixture {
protected:
    // The main window on a board where nothing grows: only what the test does changes a cell.
    void start_on(const std::string& text)
    {
        start();
        Form1->engine->spawned.fill(Spielklasse::no_cell);
        ASSERT_TRUE(set_board(*Form1->engine, text));
    }

    static KeyboardCursor& cursor() { return *Form1->keyboard_cursor; }
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Form1, static_cast<Qt::Key>(key), modifiers);
    }
    static void keys(int key, int times)
    {
        for (int i = 0; i < times; ++i) KeyboardPlay::key(key);
    }
    static QImage client_picture() { return Form1->centralWidget()->grab().toImage(); }
};

// Two balls in the top corners; the red one at cell 0 is walled in by the black ones.
const std::string corners = "rk......g/k......../........./........./........./........./........./........./.........";

TEST_F(KeyboardPlay, theFirstArrowKeyShowsTheFrameOnTheCentreCellOrOnTheSelectedBall)
{
    // The frame appears where the player is likely to look: on the ball that bounces, or in
    // the middle of the board. That first key only shows it.
    start_on(corners);
    QSignalSpy moved(&cursor(), &KeyboardCursor::moved);
    EXPECT_EQ(cursor().cell(), KeyboardCursor::hidden);
    EXPECT_FALSE(cursor().isVisible());
    key(Qt::Key_Left);
    EXPECT_EQ(cursor().cell(), 40);
    EXPECT_TRUE(cursor().isVisible());
    EXPECT_EQ(cursor().geometry(), cells[40]->geometry());

    QTest::mouseClick(cells[8], Qt::LeftButton);  // selects the green ball, hides the frame
    EXPECT_EQ(cursor().cell(), KeyboardCursor::hidden);
    key(Qt::Key_Down);
    EXPECT_EQ(cursor().cell(), 8);
    ASSERT_EQ(moved.size(), 3);
    EXPECT_EQ(moved[0][0].toInt(), 40);
    EXPECT_EQ(moved[1][0].toInt(), KeyboardCursor::hidden);
    EXPECT_EQ(moved[2][0].toInt(), 8);
}

TEST_F(KeyboardPlay, arrowKeysMoveTheFrameOneCellAtATimeAndStopAtTheEdges)
{
    // A key that would leave the board leaves the frame where it is and says nothing.
    start_on(corners);
    key(Qt::Key_Up);
    QSignalSpy moved(&cursor(), &KeyboardCursor::moved);
    const struct {
        const char* name;
        int key;
        int presses;
        int cell;
        int moves;
    } steps[] = {
        {"up to the top row and against it", Qt::Key_Up, 6, 4, 4},
        {"left to the corner and against it", Qt::Key_Left, 5, 0, 4},
        {"down to the bottom row", Qt::Key_Down, 9, 72, 8},
        {"right to the far corner", Qt::Key_Right, 10, 80, 8},
        {"one step back up", Qt::Key_Up, 1, 71, 1},
        {"up to the middle row", Qt::Key_Up, 3, 44, 3},
        {"against the middle row's right edge", Qt::Key_Right, 2, 44, 0},
        {"left along the middle row and against its left edge", Qt::Key_Left, 10, 36, 8},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        moved.clear();
        keys(step.key, step.presses);
        EXPECT_EQ(cursor().cell(), step.cell);
        EXPECT_EQ(cursor().geometry(), cells[step.cell]->geometry());
        EXPECT_EQ(moved.size(), step.moves);
        if (!moved.isEmpty()) {
            EXPECT_EQ(moved.last()[0].toInt(), step.cell);
        }
    }
    // Arrows with a modifier belong to someone else.
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(cursor().cell(), 36);
}

TEST_F(KeyboardPlay, theFrameIsDrawnOverTheCellAndChangesNeitherItsValueNorItsPicture)
{
    // The frame is a layer of its own: the sprite under it keeps its value and picture, only
    // that cell's pixels show the frame, and hiding it gives back the very same picture.
    start_on(corners);
    const QImage before = client_picture();
    key(Qt::Key_Up);
    keys(Qt::Key_Up, 4);
    keys(Qt::Key_Right, 4);  // onto the green ball at cell 8
    ASSERT_EQ(cursor().cell(), 8);
    EXPECT_EQ(cells[8]->value, 2);
    EXPECT_EQ(cells[8]->picture_file(), QStringLiteral("green0005.bmp"));
    const QImage framed = client_picture();
    const QRect cell = cells[8]->geometry();
    bool frame_seen = false;
    bool elsewhere_changed = false;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const bool differs = before.pixel(x, y) != framed.pixel(x, y);
            if (cell.contains(x, y))
                frame_seen |= differs;
            else
                elsewhere_changed |= differs;
        }
    EXPECT_TRUE(frame_seen);
    EXPECT_FALSE(elsewhere_changed);
    // The ball itself still shows inside the frame.
    EXPECT_EQ(framed.pixel(cell.center()), before.pixel(cell.center()));

    QTest::mouseClick(cells[40], Qt::LeftButton);
    EXPECT_EQ(cursor().cell(), KeyboardCursor::hidden);
    EXPECT_EQ(client_picture(), before);
}

TEST_F(KeyboardPlay, spaceAndEnterActExactlyAsAClickOnTheCellUnderTheFrame)
{
    // Selecting, changing the selection, an unreachable target ignored, a reachable one
    // sending the ball; during the walk a key is ignored as a click would be.
    start_on(corners);
    Spielklasse& game = *Form1->engine;
    key(Qt::Key_Space);  // no frame yet: nothing to click
    EXPECT_EQ(game.selected, nullptr);
    key(Qt::Key_Up);
    keys(Qt::Key_Up, 4);
    keys(Qt::Key_Left, 4);
    ASSERT_EQ(cursor().cell(), 0);
    key(Qt::Key_Space);
    EXPECT_EQ(game.selected, cells[0]);
    keys(Qt::Key_Right, 2);
    key(Qt::Key_Return);  // an empty cell the walled-in red ball cannot reach
    EXPECT_EQ(game.selected, cells[0]);
    EXPECT_FALSE(game.moving);
    key(Qt::Key_Left);
    key(Qt::Key_Enter, Qt::KeypadModifier);  // the black ball at cell 1
    EXPECT_EQ(game.selected, cells[1]);
    EXPECT_EQ(cells[0]->value, 1);
    keys(Qt::Key_Right, 3);
    key(Qt::Key_Space);  // cell 4, free
    EXPECT_TRUE(game.moving);
    EXPECT_EQ(game.route->count, 4);
    keys(Qt::Key_Right, 4);  // the green ball, while the black one walks
    key(Qt::Key_Space);
    EXPECT_EQ(game.selected, cells[1]);
    EXPECT_EQ(cursor().cell(), 8);
    // The walk goes on and ends as the mouse's would: on cell 4, with three new balls.
    for (int i = 0; i < 100 && game.moving; ++i) QTest::qWait(20);
    EXPECT_FALSE(game.moving);
    EXPECT_EQ(board_text().substr(0, 9), "r...k...g");
    EXPECT_EQ(game.ball_count, 4 + 3);
}

TEST_F(KeyboardPlay, keysDoNothingWhileAModalWindowIsOpen)
{
    // The main window is blocked behind a modal window, for keys as for clicks.
    start_on(corners);
    ModalAnswers answers;
    int cell_while_open = 0;
    answers.then([&](QWidget* window) {
        key(Qt::Key_Up);
        key(Qt::Key_Space);
        cell_while_open = cursor().cell();
        click_button(window, QStringLiteral("OK!"));
    });
    Form1->AboutClick();
    EXPECT_EQ(cell_while_open, KeyboardCursor::hidden);
    EXPECT_EQ(Form1->engine->selected, nullptr);
    key(Qt::Key_Up);
    EXPECT_EQ(cursor().cell(), 40);
}

}  // namespace
