// The main window as the player finds it: caption, place, menu, label, timers, counter, board; and Quit.
#include "app/main_window.h"
#include "app/title.h"
#include "dialogs/about.h"
#include "dialogs/game_over.h"
#include "dialogs/hscores.h"
#include "engine/board_text.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "platform/ttimer.h"
#include "fixtures/first_board.h"
#include "fixtures/main_window_fixture.h"
#include "fixtures/modal.h"
#include "view/lcd.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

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

TEST_F(MainWindow, aPictureMissingAtCreationIsReportedAndTheWindowStaysUpInert)
{
    dir.remove(QStringLiteral("empty.bmp"));
    ModalAnswers answers;
    start();
    EXPECT_EQ(answers.seen(), QStringList{QStringLiteral("QMessageBox|%1|Cannot open file empty.bmp.").arg(game_title())});
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form1->board_ready());
    // Ticks and New Game do nothing on a board that was never completed.
    wait_ms(400);
    Form1->reset();
    EXPECT_EQ(answers.seen().size(), 1);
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
