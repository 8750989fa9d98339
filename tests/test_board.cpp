// The board model: colour values and their pictures, sprite geometry, and how a cell change fails.
#include "app/title.h"
#include "engine/color_value.h"
#include "engine/tmyimage.h"
#include "platform/handler.h"
#include "fixtures/game_fixture.h"
#include "fixtures/modal.h"

#include <QImage>

namespace {

// Each board test gets a fresh GameFixture, changes cells through set_field and checks both the
// stored value and the sprite showing it. The tests of colour arithmetic need no game. Picture
// failures are provoked by removing or overwriting a bitmap in the fixture's directory, then read
// from the message box that guarded brings up and ModalAnswers records. Bad arguments end the
// process, so those tests are death tests.
struct PictureCase {
    int value;
    const char* file;
};

// A value is eight times its group plus its kind: 49 is 6 * 8 + 1, group 6 of red. Kind 0 is the
// joker, except that value 0 itself is the empty cell.
const PictureCase picture_cases[] = {
    {0, "empty.bmp"},      {1, "red0005.bmp"},    {8, "joker0005.bmp"},  {16, "joker0006.bmp"},
    {33, "red0009.bmp"},   {48, "joker0010.bmp"}, {49, "red0000.bmp"},   {56, "joker0000.bmp"},
    {80, "joker0003.bmp"}, {88, "joker0004.bmp"}, {19, "blue0007.bmp"},  {45, "lblue0010.bmp"},
};

using Board = GameFixture;

TEST_F(Board, everyColourValueShowsItsOwnPictureFile)
{
    for (const PictureCase& c : picture_cases) {
        SCOPED_TRACE(c.value);
        game().set_field(40, c.value);
        EXPECT_EQ(value(40), c.value);
        EXPECT_EQ(cells[40]->picture_file().toStdString(), c.file);
        // QImage equality also compares pixel formats, so the freshly loaded file is converted to
        // the sprite's format first.
        EXPECT_EQ(cells[40]->picture(), QImage(QString::fromLatin1(c.file)).convertToFormat(cells[40]->picture().format()));
    }
}

TEST(ColourValue, kindGroupAndRestingValueFollowTheValue)
{
    EXPECT_EQ(color_value::kind_of(49), 1);
    EXPECT_EQ(color_value::group_of(49), 6);
    EXPECT_EQ(color_value::base_of(45), 5);
    // 48 has kind 0, and resting at 0 would turn the joker into an empty cell, so it rests at 8.
    EXPECT_EQ(color_value::base_of(48), 8);  // a joker rests as a joker
    EXPECT_EQ(color_value::match_kind(48), 0);
    // 89 passes set_field's range check but has no picture.
    EXPECT_EQ(color_value::picture_file(89), "");
}

TEST_F(Board, spritesStandInRowsOfNineBelowTheCounter)
{
    EXPECT_EQ(cells[0]->geometry(), QRect(0, 50, 40, 40));
    // Cell 40 is row 4, column 4, counted from 0: x = 4 * 40, y = 50 + 4 * 40.
    EXPECT_EQ(cells[40]->geometry(), QRect(160, 210, 40, 40));
    EXPECT_EQ(cells[80]->geometry(), QRect(320, 370, 40, 40));
    for (int field = 0; field < board_cells; ++field) {
        EXPECT_EQ(cells[field]->Tag, field);
        EXPECT_EQ(cells[field]->picture_file(), QStringLiteral("empty.bmp"));
    }
    EXPECT_EQ(preview_cells[2]->geometry(), QRect(320, 3, 40, 40));
}

struct BrokenPictureCase {
    const char* name;
    QByteArray content;  // empty: the file is missing
    const char* message;
};

TEST_F(Board, aPictureThatCannotBeLoadedIsReportedAndTheCellKeepsItsBall)
{
    const BrokenPictureCase cases[] = {
        {"missing", QByteArray(), "Cannot open file blue0007.bmp."},
        {"notABitmap", QByteArray("this is no picture"), "Bitmap image is not valid."},
    };
    for (const BrokenPictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resting blue uses blue0005.bmp, so this succeeds even though the previous case left
        // blue0007.bmp broken.
        game().set_field(13, 3);
        dir.remove(QStringLiteral("blue0007.bmp"));
        if (!c.content.isEmpty()) dir.write(QStringLiteral("blue0007.bmp"), c.content);
        // Created anew for each case, so seen() holds this case's box alone.
        ModalAnswers answers;
        guarded([&] { game().set_field(13, 19); });
        EXPECT_EQ(answers.seen(), QStringList{QStringLiteral("QMessageBox|%1|%2").arg(game_title(), QLatin1String(c.message))});
        EXPECT_EQ(value(13), 3);
        EXPECT_EQ(cells[13]->picture_file(), QStringLiteral("blue0005.bmp"));
    }
}

TEST_F(Board, aSecondErrorWhileTheBoxIsOpenDoesNotOpenAnotherBox)
{
    // Value 9 is 1 * 8 + 1, red in group 1, which needs this file.
    dir.remove(QStringLiteral("red0006.bmp"));
    ModalAnswers answers;
    answers.then([this](QWidget* box) {
        // The timers keep firing behind an open box; their errors must not stack up.
        guarded([this] { game().set_field(5, 9); });
        guarded([this] { game().set_field(6, 9); });
        press_default(box);
    });
    guarded([this] { game().set_field(4, 9); });
    // Three calls failed, but the two made from inside the open box added none.
    EXPECT_EQ(answers.seen().size(), 1);
    // Once the box is closed the next error is shown again.
    guarded([this] { game().set_field(4, 9); });
    EXPECT_EQ(answers.seen().size(), 2);
}

struct BadArguments {
    int field;
    int color;
};

TEST_F(Board, setFieldOutsideTheBoardOrTheColourRangeFailsTheAssertion)
{
    // One step past each limit: cells run from 0 to 80, colours up to 89.
    const BadArguments cases[] = {{81, 0}, {-1, 0}, {0, 90}};
    for (const BadArguments& c : cases) {
        SCOPED_TRACE(c.field);
        // The statement runs in a child process, so the loop survives each abort. The expected
        // text is a regular expression, hence the escaped brackets.
        EXPECT_DEATH(
            {
                ModalAnswers answers;
                game().set_field(c.field, c.color);
            },
            "Assertion failed: \\(0<=field\\)&&\\(Kaestchen>=field\\)&&\\(0<=color\\)&&\\(89>=color\\), file spiel, "
            "line 497");
    }
}

TEST_F(Board, neighbourRejectsAnUnknownDirection)
{
    EXPECT_DEATH(
        {
            ModalAnswers answers;
            game().neighbour(10, 'x', 'n');
        },
        "Assertion failed: \\(vertical_direction=='u'\\)\\|\\|\\(vertical_direction=='d'\\)\\|\\|\\(vertical_"
        "direction=='n'\\), file spiel, line 214");
}

}  // namespace
