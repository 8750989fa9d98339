// At a device pixel ratio of 2 every picture shows its 2x variant pixel for pixel, and a picture
// without one still shows, doubled. These tests need their screens from the start of the process:
// ctest runs them with QT_SCALE_FACTOR=2, or with two screens of ratios 1 and 2 (tests/CMakeLists.txt).
#include "dialogs/about.h"
#include "dialogs/game_over.h"
#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "platform/handler.h"
#include "platform/timage.h"
#include "view/lcd.h"
#include "fixtures/game_fixture.h"
#include "fixtures/modal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <string>

// Failures show the texts, not their bytes.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

constexpr qreal ratio = 2;

// What the control puts on the screen, in device pixels.
QImage shown(QWidget* control)
{
    QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QImage file_pixels(const QString& path)
{
    QImage image(path);
    EXPECT_FALSE(image.isNull()) << path.toStdString();
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QString sharp(const std::string& name)
{
    QString file = QString::fromStdString(name);
    return file.insert(file.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
}

class AtRatioTwo : public GameFixture {
protected:
    void SetUp() override
    {
        if (qApp->devicePixelRatio() != ratio)
            GTEST_SKIP() << "needs a device pixel ratio of 2 from the start: run with QT_SCALE_FACTOR=2";
    }
};

TEST_F(AtRatioTwo, everyCellValueShowsIts2xPicturePixelForPixel)
{
    for (int value = 0; value <= color_value::highest; ++value) {
        const std::string file = color_value::picture_file(value);
        SCOPED_TRACE(file);
        game().set_field(40, value);
        EXPECT_EQ(cells[40]->picture_file().toStdString(), file);
        const QImage screen = shown(cells[40]);
        ASSERT_EQ(screen.size(), QSize(80, 80));
        EXPECT_EQ(screen, file_pixels(sharp(file)));
    }
}

TEST_F(AtRatioTwo, everyDigitShowsIts2xPicturePixelForPixel)
{
    lcd counter(&window, 0, 1, 3, 3, 30, 45);
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        counter.set_number(digit);
        const QImage screen = shown(counter.digit_images->item_at(1));
        ASSERT_EQ(screen.size(), QSize(60, 90));
        EXPECT_EQ(screen, file_pixels(sharp("lcd" + std::to_string(digit) + ".bmp")));
    }
}

TEST_F(AtRatioTwo, thePicturesStoredWithTheLayoutsShowTheir2xVariants)
{
    Tabout_box about(nullptr);
    TDlg game_over(nullptr);
    struct Stored {
        QWidget* window;
        const char* control;
        const char* sharp_file;
    };
    for (const Stored& s : {Stored{&about, "title", ":/forms/title@2x.png"},
                            Stored{&game_over, "go_logo", ":/forms/game_over@2x.png"}}) {
        SCOPED_TRACE(s.control);
        auto* control = s.window->findChild<TImage*>(QString::fromLatin1(s.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->picture().deviceIndependentSize(), QSizeF(320, 240));
        // The game-over control is shorter than its picture: the picture's top shows.
        const QImage screen = shown(control);
        EXPECT_EQ(screen, file_pixels(QString::fromLatin1(s.sharp_file)).copy(QRect(QPoint(0, 0), screen.size())));
    }
}

// A player's own 1x picture: a checkerboard of 1-pixel squares, which any smoothing would blur.
QImage players_picture()
{
    QImage image(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) image.setPixel(x, y, (x + y) % 2 ? qRgb(250, 20, 20) : qRgb(20, 20, 250));
    return image;
}

TEST_F(AtRatioTwo, aPictureWithoutAUsable2xVariantShowsItsOwnPixelsDoubled)
{
    struct Case {
        const char* name;
        QByteArray variant;  // what stands under the 2x name; empty: nothing
    };
    const Case cases[] = {
        {"no variant", {}},
        {"a variant that is not a bitmap", "not a picture"},
        {"a truncated variant", QByteArray("BM\x36\x4b\x00\x00", 6)},
    };
    ASSERT_TRUE(players_picture().save(dir.file(QStringLiteral("red0005.bmp")), "BMP"));
    const QImage doubled = players_picture().scaled(80, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.remove(QStringLiteral("red0005@2x.bmp"));
        if (!c.variant.isEmpty()) dir.write(QStringLiteral("red0005@2x.bmp"), c.variant);
        game().set_field(40, 0);
        ModalAnswers answers;
        game().set_field(40, 1);
        EXPECT_EQ(answers.messages(), QStringList{});
        EXPECT_EQ(value(40), 1);
        EXPECT_EQ(shown(cells[40]), doubled);
    }
}

TEST_F(AtRatioTwo, aPictureThatCannotBeShownIsReportedByIts1xName)
{
    struct Case {
        const char* name;
        QByteArray content;  // what stands under the 1x name; empty: nothing
        const char* message;
    };
    const Case cases[] = {
        {"both missing", {}, "Cannot open file blue0007.bmp."},
        {"a broken 1x file", "not a picture", "Bitmap image is not valid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().set_field(40, 0);
        dir.remove(QStringLiteral("blue0007.bmp"));
        dir.remove(QStringLiteral("blue0007@2x.bmp"));
        if (!c.content.isEmpty()) dir.write(QStringLiteral("blue0007.bmp"), c.content);
        ModalAnswers answers;
        guarded([this] { game().set_field(40, 19); });
        EXPECT_EQ(answers.messages(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(value(40), 0);
        EXPECT_EQ(cells[40]->picture_file(), QStringLiteral("empty.bmp"));
    }
}

// Screens of ratios between 1 and 2, as desktops set 125 % and 150 %: ctest runs these tests
// at QT_SCALE_FACTOR=1.25 and 1.5.
class AtARatioBetweenOneAndTwo : public GameFixture {
protected:
    void SetUp() override
    {
        if (qApp->devicePixelRatio() <= 1 || qApp->devicePixelRatio() >= 2)
            GTEST_SKIP() << "needs a device pixel ratio between 1 and 2 from the start: run with QT_SCALE_FACTOR=1.25";
    }
};

TEST_F(AtARatioBetweenOneAndTwo, theCellsShowTheir2xPicturesScaledDownToFillTheCell)
{
    // The 1x picture is all blue, the 2x picture red on its left half and green on its right:
    // only the 2x picture, scaled down to the cell's size on the screen, shows red on the left
    // and green on the right from edge to edge.
    const QRgb red = qRgb(230, 20, 20);
    const QRgb green = qRgb(20, 200, 40);
    QImage one_x(40, 40, QImage::Format_RGB32);
    one_x.fill(qRgb(20, 20, 230));
    QImage two_x(80, 80, QImage::Format_RGB32);
    two_x.fill(red);
    for (int y = 0; y < 80; ++y)
        for (int x = 40; x < 80; ++x) two_x.setPixel(x, y, green);
    ASSERT_TRUE(one_x.save(dir.file(QStringLiteral("red0005.bmp")), "BMP"));
    ASSERT_TRUE(two_x.save(dir.file(QStringLiteral("red0005@2x.bmp")), "BMP"));

    game().set_field(40, 1);
    EXPECT_EQ(cells[40]->picture().devicePixelRatio(), 2);
    const QImage screen = shown(cells[40]);
    const int side = qRound(40 * qApp->devicePixelRatio());
    ASSERT_EQ(screen.size(), QSize(side, side));
    // The smoothing blends the two colours where they meet.
    int wrong = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (x >= side / 2 - 2 && x < side / 2 + 2) continue;
            if (screen.pixel(x, y) != (x < side / 2 ? red : green)) ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "of " << side << " x " << side << " pixels";
}

TEST_F(AtARatioBetweenOneAndTwo, thePicturesStoredWithTheLayoutsTakeTheir2xVariants)
{
    Tabout_box about(nullptr);
    TDlg game_over(nullptr);
    for (const auto& [window, control_name] : {std::pair<QWidget*, const char*>{&about, "title"},
                                               std::pair<QWidget*, const char*>{&game_over, "go_logo"}}) {
        SCOPED_TRACE(control_name);
        auto* control = window->findChild<TImage*>(QString::fromLatin1(control_name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->picture().devicePixelRatio(), 2);
        EXPECT_EQ(control->picture().deviceIndependentSize(), QSizeF(320, 240));
    }
}

class OnTwoScreens : public GameFixture {
protected:
    void SetUp() override
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() != 2 || screens[0]->devicePixelRatio() != 1 || screens[1]->devicePixelRatio() != ratio)
            GTEST_SKIP() << "needs two screens of ratios 1 and 2 from the start (see tests/CMakeLists.txt)";
    }

    void move_to_screen(int index)
    {
        window.move(QGuiApplication::screens()[index]->geometry().topLeft() + QPoint(100, 100));
        QApplication::processEvents();
        ASSERT_EQ(window.screen(), QGuiApplication::screens()[index]);
    }
};

TEST_F(OnTwoScreens, aWindowMovedToAnotherRatioShowsThePicturesOfThatRatio)
{
    lcd counter(&window, 7, 1, 3, 3, 30, 45);
    game().set_field(40, 1);
    const auto cell_and_digit = [&] { return std::make_pair(shown(cells[40]), shown(counter.digit_images->item_at(1))); };
    ASSERT_EQ(cell_and_digit(), std::make_pair(file_pixels(QStringLiteral("red0005.bmp")),
                                               file_pixels(QStringLiteral("lcd7.bmp"))));

    move_to_screen(1);
    EXPECT_EQ(cell_and_digit(), std::make_pair(file_pixels(QStringLiteral("red0005@2x.bmp")),
                                               file_pixels(QStringLiteral("lcd7@2x.bmp"))));
    EXPECT_EQ(cells[40]->picture_file(), QStringLiteral("red0005.bmp"));

    move_to_screen(0);
    EXPECT_EQ(cell_and_digit(), std::make_pair(file_pixels(QStringLiteral("red0005.bmp")),
                                               file_pixels(QStringLiteral("lcd7.bmp"))));
}

TEST_F(OnTwoScreens, aPictureGoneBeforeTheMoveKeepsShowingWithoutAnErrorBox)
{
    // Moving a window is no step of the game: nothing to report, and the next change of the
    // cell reports the missing file as always.
    game().set_field(40, 1);
    dir.remove(QStringLiteral("red0005.bmp"));
    dir.remove(QStringLiteral("red0005@2x.bmp"));
    ModalAnswers answers;
    move_to_screen(1);
    EXPECT_EQ(answers.messages(), QStringList{});
    EXPECT_EQ(shown(cells[40]), file_pixels(QString::fromLatin1(ORBALO_ASSETS_DIR "/red0005.bmp")).scaled(80, 80));
}

}  // namespace
