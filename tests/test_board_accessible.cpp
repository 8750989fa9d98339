// What a screen reader is given: cell names through every frame, selection and focus, the score, announcements.
#include "app/main_window.h"
#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
#include "fixtures/main_window_fixture.h"
#include "fixtures/modal.h"
#include "view/board_accessible.h"
#include "view/keyboard_cursor.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>


namespace {

class BoardAccessible : public MainWindowFixture {
protected:
    // Qt's offscreen platform has no accessibility bridge, so no event reaches a listener here:
    // the events themselves are heard by the screen-reader run over AT-SPI (tests/e2e).
    // The main window on a board where nothing grows: only what the test does changes a cell.
    void start_on(const std::string& text)
    {
        start();
        Form1->engine->spawned.fill(Spielklasse::no_cell);
        ASSERT_TRUE(set_board(*Form1->engine, text));
        QTest::qWait(1);
    }

    static QString name_of(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    }
    static void key(int key) { QTest::keyClick(Form1, static_cast<Qt::Key>(key)); }
    // Puts the keyboard cursor on `cell` and presses Space there.
    static void press_on(int cell)
    {
        KeyboardCursor& cursor = *Form1->keyboard_cursor;
        cursor.show_on(cell);
        key(Qt::Key_Space);
    }
    static void walk_ends()
    {
        for (int i = 0; i < 200 && Form1->engine->moving; ++i) QTest::qWait(10);
        QTest::qWait(1);
    }
    static BoardAccessibility& reader() { return *BoardAccessibility::current(); }
};

// Red ball at cell 0 walled in by black ones; four reds on row 3 waiting for a fifth at (3, 4).
const std::string board_of_cases =
    "rk......./k......../........./rrrr....r/........./........./........./........./.........";

TEST_F(BoardAccessible, aCellReadsItsBallsColourAndPlaceInEveryFrameAndALeavingBallAsLeaving)
{
    // A bouncing or growing ball reads as the ball it is or becomes; one that shrinks away
    // no longer counts as a ball.
    start_on(board_of_cases);
    Spielklasse& game = *Form1->engine;
    struct Case {
        const char* what;
        int cell;
        int value;
        bool growing;
        bool leaving;
        const char* name;
    };
    const Case cases[] = {
        {"empty", 10, 0, false, false, "empty, row 2, column 2"},
        {"resting red", 21, 1, false, false, "red ball, row 3, column 4"},
        {"bouncing red", 21, color_value::make(1, 3), false, false, "red ball, row 3, column 4"},
        {"light blue", 80, 5, false, false, "light blue ball, row 9, column 9"},
        {"joker", 44, color_value::joker, false, false, "joker ball, row 5, column 9"},
        {"growing yellow", 12, color_value::make(4, 6), true, false, "yellow ball, row 2, column 4"},
        {"shrinking green", 13, 2, false, true, "leaving, row 2, column 5"},
    };
    for (const Case& c : cases) {
        game.set_field(c.cell, c.value);
        if (c.growing) game.place_spawned(c.cell, color_value::kind_of(c.value));
        if (c.leaving) game.start_vanish(c.cell);
        EXPECT_EQ(name_of(cells[c.cell]), QString::fromLatin1(c.name)) << c.what;
    }
}

TEST_F(BoardAccessible, theClientAreaReadsTheScorePreviewAndABoardOfNineByNineCells)
{
    start_on(board_of_cases);
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(Form1->centralWidget());
    QStringList parts;
    for (int i = 0; i < client->childCount(); ++i) parts << client->child(i)->text(QAccessible::Name);
    const QStringList previews{reader().preview_name(0), reader().preview_name(1), reader().preview_name(2)};
    EXPECT_EQ(parts, (QStringList{"Score 0", "Next Balls:"} + previews + QStringList{"Board", ""}));
    EXPECT_EQ(previews[0], QStringLiteral("next: %1").arg(QStringList{"", "red", "green", "blue", "yellow",
                                                                        "light blue", "black", "purple"}
                                                               .at(Form1->engine->preview[0])));
    QAccessibleInterface* board = client->child(5);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 9);
    EXPECT_EQ(table->columnCount(), 9);
    EXPECT_EQ(board->childCount(), 81);
    QAccessibleInterface* cell = table->cellAt(3, 8);
    EXPECT_EQ(cell->object(), cells[35]);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("red ball, row 4, column 9"));
    EXPECT_EQ(cell->parent(), board);
    EXPECT_EQ(board->indexOfChild(cell), 35);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 3);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 8);
    EXPECT_EQ(client->child(6)->role(), QAccessible::StatusBar);
}

TEST_F(BoardAccessible, theSelectedBallSaysSoInItsStateAndStopsWhenAnotherIsChosen)
{
    start_on(board_of_cases);
    press_on(27);
    QAccessibleInterface* red = QAccessible::queryAccessibleInterface(cells[27]);
    EXPECT_TRUE(red->state().selected);
    EXPECT_TRUE(red->tableCellInterface()->isSelected());
    press_on(1);
    QTest::qWait(1);
    EXPECT_FALSE(red->state().selected);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(cells[1])->state().selected);
}

TEST_F(BoardAccessible, theKeyboardCursorIsTheAccessibleFocus)
{
    start_on(board_of_cases);
    key(Qt::Key_Right);  // the first arrow shows the cursor on the centre cell
    QTest::qWait(1);
    key(Qt::Key_Right);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(cells[41])->state().focused);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(cells[40])->state().focused);
}

TEST_F(BoardAccessible, whatHappensIsAnnouncedOnTheStatusLineAsItHappens)
{
    start_on(board_of_cases);
    QObject* score = reader().score_object();
    struct Step {
        const char* what;
        int ball;
        int target;
        QString said;
    };
    const Step steps[] = {
        {"a walled-in ball sent off", 0, 40, "row 5, column 5 cannot be reached."},
        {"the fifth red ball brought", 35, 31, "5 balls removed, 3 points."},
    };
    for (const Step& s : steps) {
        press_on(s.ball);
        press_on(s.target);
        walk_ends();
        EXPECT_EQ(reader().announcement(), s.said) << s.what;
    }
    EXPECT_EQ(name_of(score), QStringLiteral("Score 3"));

    // A move that removes nothing: its three new balls in one sentence, each as it now reads.
    press_on(1);
    press_on(2);
    walk_ends();
    const auto& ring = Form1->engine->spawned;
    QStringList balls;
    for (int position = 1; position <= 3; ++position) {
        QString name = name_of(cells[ring[position]]);
        balls << name.replace(QStringLiteral(" ball, "), QStringLiteral(" at "));
    }
    EXPECT_EQ(reader().announcement(), QStringLiteral("New balls: %1.").arg(balls.join(QStringLiteral("; "))));
}

TEST_F(BoardAccessible, theGameEndIsAnnouncedWhileItsFirstWindowIsOpen)
{
    start_on(board_of_cases);
    Form1->engine->set_score(3);
    QString said_while_open;
    ModalAnswers answers;
    answers.then([&said_while_open](QWidget* window) {
        QTest::qWait(1);
        said_while_open = reader().announcement();
        press_default(window);
    });
    answers.otherwise([](QWidget* window) { press_default(window); });
    Form1->reset();
    EXPECT_EQ(said_while_open, QStringLiteral("Game over, score 3."));
}

}  // namespace
