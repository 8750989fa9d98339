// The main window as the player finds it: caption, place, menu, label, timers, counter, board; and Quit.
#include "app/main_window.h"
#include "app/title.h"
#include "dialogs/about.h"
#include "dialogs/game_over.h"
#include "dialogs/hscores.h"
#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
#include "fixtures/first_board.h"
#include "fixtures/game_fixture.h"
#include "fixtures/main_window_fixture.h"
#include "fixtures/modal.h"
#include "platform/ttimer.h"
#include "table/library_error.h"
#include "view/lcd.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <set>
#include <vector>

namespace {

using MainWindow = MainWindowFixture;

TEST_F(MainWindow, opensAtItsFixedPlaceWithItsCaptionAndAFixedClientArea)
{
    start();
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Orbalo 1.0 beta"));
    EXPECT_EQ(Form1->pos(), QPoint(300, 100));
    EXPECT_EQ(Form1->centralWidget()->size(), QSize(360, 410));
    EXPECT_EQ(Form1->centralWidget()->y(), Form1->menuBar()->height());
    EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
}

TEST_F(MainWindow, hasEveryMenuItemWithItsCaptionAndAccessKey)
{
    start();
    QStringList captions;
    for (QAction* menu : Form1->menuBar()->actions()) {
        captions << menu->text();
        for (QAction* item : menu->menu()->actions()) captions << QStringLiteral("  ") + item->text();
    }
    EXPECT_EQ(captions, (QStringList{"&Game", "  &New Game", "  See &Highscores", "  &Quit", "&Help",
                                     "  &Rules Of The Game", "  &About"}));
    for (QAction* menu : Form1->menuBar()->actions())
        for (QAction* item : menu->menu()->actions()) EXPECT_TRUE(item->shortcut().isEmpty());
}

TEST_F(MainWindow, eachMenuCommandOpensItsOwnWindow)
{
    // A command wired to another handler still shows its own caption: only the window that
    // opens tells them apart. Each is closed through its own default button.
    struct Command {
        const char* action;
        std::string windows;  // the class names of the windows that open, in order
    };
    const Command commands[] = {
        {"Highs", "THighscores"},
        {"Rules", "Thelp_box"},
        {"About", "Tabout_box"},
        // A score of 0 enters no table: the game-over picture, then the next game.
        {"New", "TDlg"},
        {"Quit", ""},
    };
    start();
    for (const Command& c : commands) {
        SCOPED_TRACE(c.action);
        ModalAnswers answers;
        answers.otherwise([](QWidget* window) { press_default(window); });
        auto* action = Form1->findChild<QAction*>(QLatin1String(c.action));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(answers.windows_seen().join(QLatin1Char(' ')).toStdString(), c.windows);
    }
    // The last command was Quit.
    EXPECT_EQ(Form1->engine, nullptr);
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(MainWindow, staysOneNativeWindowAfterEachWindowItOpens)
{
    // A dialog owned by the main window that became a native widget would make every child
    // of the main window native too: the menu bar and the client area then become windows of
    // their own on the display.
    start();
    for (const char* command : {"Highs", "Rules", "About", "New"}) {
        SCOPED_TRACE(command);
        ModalAnswers answers;
        answers.otherwise([](QWidget* window) { press_default(window); });
        Form1->findChild<QAction*>(QLatin1String(command))->trigger();
        EXPECT_FALSE(answers.windows_seen().isEmpty());
        for (QWidget* widget : Form1->findChildren<QWidget*>()) {
            if (widget->isWindow()) continue;
            EXPECT_FALSE(widget->testAttribute(Qt::WA_NativeWindow)) << widget->metaObject()->className();
        }
    }
}

TEST_F(MainWindow, showsTheLabelTheBevelTheCounterAndTheFirstBalls)
{
    start();
    auto* label = Form1->findChild<QLabel*>(QStringLiteral("incoming"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Next Balls:"));
    EXPECT_EQ(label->pos(), QPoint(152, 16));
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_LE(label->geometry().right(), 240);  // clear of the preview
    EXPECT_EQ(label->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(label->font().pixelSize(), 16);
    auto* bevel = Form1->findChild<QFrame*>(QStringLiteral("Bevel1"));
    ASSERT_NE(bevel, nullptr);
    EXPECT_EQ(bevel->geometry(), QRect(1, 1, 361, 78));

    EXPECT_EQ(Form1->engine->score, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Form1->score_counter->digit_images->item_at(i)->picture_file(), QStringLiteral("lcd0.bmp"));
    // With the clock at 1000 the three first balls land on cells 49, 44 and 74, growing in.
    EXPECT_EQ(board_text(), first_board_growing);
    EXPECT_EQ(preview_cells[0]->picture_file(), QStringLiteral("green0005.bmp"));
    EXPECT_EQ(preview_cells[1]->picture_file(), QStringLiteral("lblue0005.bmp"));
    EXPECT_EQ(preview_cells[2]->picture_file(), QStringLiteral("green0005.bmp"));
}

TEST_F(MainWindow, itsTwoTimersRunFromCreationAndDriveTheGame)
{
    start();
    EXPECT_EQ(Form1->movetimer->interval(), 100);
    EXPECT_EQ(Form1->highlighttimer->interval(), 150);
    EXPECT_TRUE(Form1->movetimer->enabled());
    EXPECT_TRUE(Form1->highlighttimer->enabled());
    wait_ms(1000);  // five highlight ticks settle the first three balls
    EXPECT_EQ(board_text(), first_board);
}

TEST_F(MainWindow, quitStopsEveryTickAndClickBeforeTheEngineGoesAndEachWindowGoesWithItsOwner)
{
    // Quit stops the timers and the board, then drops the engine: no tick, menu command or
    // click on a sprite reaches it afterwards. The sprites and the game-over dialog are the
    // main window's and go with it; the other windows are the application's.
    start();
    Form1->exit();
    EXPECT_EQ(Form1->engine, nullptr);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form1->movetimer->enabled());
    EXPECT_FALSE(Form1->highlighttimer->enabled());
    Form1->move();
    Form1->highlight_selected();
    Form1->reset();
    for (TMyImage* sprite : cells) {
        EXPECT_EQ(sprite->game, nullptr);
        QTest::mouseClick(sprite, Qt::LeftButton);
    }
    for (TMyImage* sprite : preview_cells) {
        EXPECT_EQ(sprite->game, nullptr);
        QTest::mouseClick(sprite, Qt::LeftButton);
    }
    EXPECT_NE(Highscores, nullptr);

    const QPointer<QWidget> dialog = Form1->game_over_dialog;
    delete Form1;  // as the application does when the message loop has ended
    EXPECT_TRUE(dialog.isNull());
    for (TMyImage* sprite : cells) EXPECT_EQ(sprite, nullptr);
    for (TMyImage* sprite : preview_cells) EXPECT_EQ(sprite, nullptr);
}

TEST_F(MainWindow, aBoardThatCannotBeDrawnEndsTheCreationWithTheErrorThatNamesTheFile)
{
    // Without the empty cell's picture there is no board to play on: the creation handler
    // lets the error through, and the start ends with it as a start without the table does.
    dir.remove(QStringLiteral("empty.bmp"));
    Form1 = new TForm1(nullptr);
    ModalAnswers answers;
    try {
        Form1->FormCreate();
        ADD_FAILURE() << "the board was built without empty.bmp";
    } catch (const LibraryError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot open file empty.bmp"));
    }
    EXPECT_EQ(answers.seen(), QStringList{});
    EXPECT_FALSE(Form1->board_ready());
}

// The red ball walking from cell 0 to cell 8 of the top row, bouncing as it goes, and a blue
// one growing in on the middle cell.
void start_walk_and_growth()
{
    Form1->engine->spawned.fill(Spielklasse::no_cell);
    ASSERT_TRUE(set_board(*Form1->engine, "r......../........./........./........./........./........./........./........./........."));
    Form1->engine->place_spawned(40, 3);
    Form1->engine->ball_count += 1;
    QTest::mouseClick(cells[0], Qt::LeftButton);
    QTest::mouseClick(cells[8], Qt::LeftButton);
    ASSERT_TRUE(Form1->engine->moving);
}

int red_cell()
{
    for (int field = 0; field < board_cells; ++field)
        if (cells[field]->value != 0 && color_value::kind_of(cells[field]->value) == 1) return field;
    return -1;
}

TEST_F(MainWindow, bothTimersKeepTickingBehindAnErrorBoxThatTheirOwnTickOpened)
{
    // The box waits for the player, and the game goes on behind it: the walk carries on (the
    // move timer) and the ball bounces as it walks (the highlight timer), whichever of the two
    // timers' ticks failed and opened the box.
    const struct {
        const char* name;
        const char* missing;
    } cases[] = {
        {"a move tick cannot empty the cell the ball leaves", "empty.bmp"},
        {"a highlight tick cannot show the growing ball's next frame", "blue0002.bmp"},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString missing = QString::fromLatin1(c.missing);
        const QByteArray picture = dir.read(missing);
        start_walk_and_growth();
        ModalAnswers answers;
        int cell_at_open = -1;
        int cell_later = -1;
        std::set<int> frames_behind;
        answers.then([&](QWidget* box) {
            dir.write(missing, picture);
            cell_at_open = red_cell();
            for (int i = 0; i < 10; ++i) {
                wait_ms(50);
                frames_behind.insert(cells[red_cell()]->value);
            }
            cell_later = red_cell();
            press_default(box);
        });
        dir.remove(missing);
        for (int i = 0; i < 100 && answers.seen().isEmpty(); ++i) wait_ms(10);
        for (int i = 0; i < 100 && Form1->engine->moving; ++i) wait_ms(10);
        EXPECT_EQ(answers.messages(), QStringList{QStringLiteral("Cannot open file %1.").arg(missing)});
        EXPECT_GT(cell_later, cell_at_open);
        EXPECT_GE(frames_behind.size(), 2u);
        EXPECT_FALSE(Form1->engine->moving);
    }
}

TEST_F(MainWindow, aRemovalShrinksAwayOnTheRealTimers)
{
    // The line goes in its five frames, one per highlight tick, and the timers do not go to
    // sleep before the last of its cells is empty.
    start();
    Form1->engine->spawned.fill(Spielklasse::no_cell);
    ASSERT_TRUE(set_board(*Form1->engine, "........./........./........./........./rrrr...../....r..../........./........./........."));
    QTest::mouseClick(cells[at(5, 4)], Qt::LeftButton);
    QTest::mouseClick(cells[at(4, 4)], Qt::LeftButton);
    std::vector<int> frames;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000 && (frames.empty() || frames.back() != 0)) {
        wait_ms(10);
        const int v = cells[at(4, 0)]->value;
        if (v != 1 && (frames.empty() || frames.back() != v)) frames.push_back(v);
    }
    EXPECT_EQ(frames, (std::vector<int>{1 + 80, 1 + 72, 1 + 64, 1 + 56, 1 + 48, 0}));
    EXPECT_EQ(board_text(), empty_board);
    EXPECT_FALSE(Form1->engine->vanishing.not_empty());
    EXPECT_EQ(Form1->engine->score, 3);
}

QAction* menu_item(const QString& menu, const QString& item)
{
    for (QAction* m : Form1->menuBar()->actions())
        if (m->text() == menu)
            for (QAction* i : m->menu()->actions())
                if (i->text() == item) return i;
    return nullptr;
}

TEST_F(MainWindow, quitWorksWhileAnErrorBoxIsOpen)
{
    // A player who has seen enough of a box quits from the menu: the click reaches the menu,
    // the box goes and the window with it. The window's close button is blocked or let
    // through by the same rule as its menu.
    start();
    Form1->engine->spawned.fill(Spielklasse::no_cell);
    ASSERT_TRUE(set_board(*Form1->engine, "........./........./........./........./....r..../........./........./........./........."));
    dir.remove(QStringLiteral("red0006.bmp"));
    ModalAnswers answers;
    bool quit_while_open = false;
    answers.then([&](QWidget* box) {
        // Clicked through the window, as the window system delivers a click, so that a window
        // blocked by the box would not see it.
        QMenuBar* bar = Form1->menuBar();
        QAction* game = bar->actions().value(0);
        const QPoint on_game = bar->mapTo(Form1, bar->actionGeometry(game).center());
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, on_game);
        QMenu* menu = game->menu();
        for (int i = 0; i < 50 && !menu->isVisible(); ++i) wait_ms(10);
        QAction* quit = menu_item(QStringLiteral("&Game"), QStringLiteral("&Quit"));
        if (menu->isVisible())
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(quit).center());
        wait_ms(50);
        quit_while_open = !Form1->isVisible();
        if (box->isVisible()) press_default(box);
    });
    QTest::mouseClick(cells[40], Qt::LeftButton);
    for (int i = 0; i < 100 && answers.seen().isEmpty(); ++i) wait_ms(10);
    wait_ms(100);
    EXPECT_EQ(answers.messages(), QStringList{QStringLiteral("Cannot open file red0006.bmp.")});
    EXPECT_TRUE(quit_while_open);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(Form1->engine, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindow, aPictureMissingDuringPlayIsReportedInOneBoxAndTheGameGoesOnAfterIt)
{
    const QByteArray frame = dir.read(QStringLiteral("yellow0002.bmp"));
    dir.remove(QStringLiteral("yellow0002.bmp"));
    ModalAnswers answers;
    int boxes_while_open = -1;
    answers.then([&](QWidget* box) {
        // The timers keep failing behind the open box; none of that opens a second one.
        wait_ms(500);
        boxes_while_open = answers.seen().size();
        dir.write(QStringLiteral("yellow0002.bmp"), frame);
        press_default(box);
    });
    start();
    wait_ms(1500);
    EXPECT_EQ(boxes_while_open, 1);
    EXPECT_EQ(answers.messages().value(0), QStringLiteral("Cannot open file yellow0002.bmp."));
    EXPECT_EQ(answers.seen().value(0).section(QLatin1Char('|'), 1, 1), game_title());
    EXPECT_EQ(board_text(), first_board);
}

}  // namespace
