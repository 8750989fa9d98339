// The score counter: four digit pictures with leading zeros; the number is kept whole.
#include "platform/handler.h"
#include "platform/timage.h"
#include "fixtures/modal.h"
#include "fixtures/working_directory.h"
#include "view/board_sprites.h"
#include "view/lcd.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

QString shown(const lcd& counter)
{
    QString digits;
    for (int i = 1; i <= counter.digits; ++i) {
        const QString file = counter.digit_images->item_at(i)->picture_file();
        digits += file.mid(3, 1);
    }
    return digits;
}

struct CounterCase {
    int number;
    const char* shows;
};

TEST(ScoreCounter, showsTheLowestFourDigitsWithLeadingZerosAndKeepsTheWholeNumber)
{
    WorkingDirectory dir;
    QWidget window;
    const std::unique_ptr<lcd> game_counter = create_score_counter(&window);
    lcd& counter = *game_counter;
    EXPECT_EQ(shown(counter), QStringLiteral("0000"));
    const CounterCase cases[] = {{6, "0006"}, {42, "0042"}, {12345, "2345"}, {9999, "9999"}, {6, "0006"}};
    for (const CounterCase& c : cases) {
        counter.set_number(c.number);
        EXPECT_EQ(shown(counter), QLatin1String(c.shows)) << c.number;
        EXPECT_EQ(counter.get_number(), c.number);
    }
}

TEST(ScoreCounter, theGamesDigitPicturesStandSideBySideAtTheTopLeft)
{
    WorkingDirectory dir;
    QWidget window;
    const std::unique_ptr<lcd> game_counter = create_score_counter(&window);
    lcd& counter = *game_counter;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(counter.digit_images->item_at(i)->geometry(), QRect(3 + (i - 1) * 30, 3, 30, 45));
}

TEST(ScoreCounter, aMissingDigitPictureIsReportedAfterTheNumberIsStored)
{
    WorkingDirectory dir;
    QWidget window;
    const std::unique_ptr<lcd> game_counter = create_score_counter(&window);
    lcd& counter = *game_counter;
    dir.remove(QStringLiteral("lcd7.bmp"));
    ModalAnswers answers;
    guarded([&] { counter.set_number(1734); });
    EXPECT_EQ(answers.messages(), QStringList{QStringLiteral("Cannot open file lcd7.bmp.")});
    EXPECT_EQ(counter.get_number(), 1734);
    // The digits before the missing one are shown, the ones after keep their old pictures.
    EXPECT_EQ(shown(counter), QStringLiteral("1000"));
}

// Lightness (CIE L*, 0 to 100) of one pixel of a digit picture.
double lightness(const QImage& picture, QPoint at)
{
    const QRgb p = picture.pixel(at);
    const auto linear = [](int c) { return c / 255.0 <= 0.04045 ? c / 255.0 / 12.92 : std::pow((c / 255.0 + 0.055) / 1.055, 2.4); };
    const double y = 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : 24389.0 / 27 * y;
}

TEST(ScoreCounter, aDigitReadsByItsLitSegmentsAloneTheUnlitOnesBarelyShow)
{
    // Bright unlit segments made "0021" read as "0024". At the middle of each segment (a to g:
    // top, upper right, lower right, bottom, lower left, upper left, middle), a lit one stands
    // far above the face inside the upper loop, an unlit one hardly at all.
    static const QPoint middles[] = {{15, 6}, {23, 14}, {23, 30}, {15, 39}, {6, 30}, {6, 14}, {15, 22}};
    static const char* const lit[] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    for (int digit = 0; digit < 10; ++digit) {
        const QImage picture(QStringLiteral(ORBALO_ASSETS_DIR "/lcd%1.bmp").arg(digit));
        ASSERT_FALSE(picture.isNull());
        const double face = lightness(picture, QPoint(15, 14));
        for (int segment = 0; segment < 7; ++segment) {
            SCOPED_TRACE("digit " + std::to_string(digit) + ", segment " + char('a' + segment));
            const double above_face = lightness(picture, middles[segment]) - face;
            if (std::string(lit[digit]).find(char('a' + segment)) != std::string::npos)
                EXPECT_GT(above_face, 50);
            else
                EXPECT_LT(above_face, 3.5);
        }
    }
}

}  // namespace
