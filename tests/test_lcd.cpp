// The score counter: four digit pictures with leading zeros; the number is kept whole.
#include "platform/handler.h"
#include "platform/timage.h"
#include "fixtures/modal.h"
#include "fixtures/working_directory.h"
#include "view/board_sprites.h"
#include "view/lcd.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
