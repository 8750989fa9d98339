// The digit counter: a whole number shown as a row of digit pictures.
#include "view/lcd.h"

#include "platform/timage.h"

// Shows a number through a stack of digit pictures, pushed from the units upwards so that the
// leftmost ends on top. `set_number` stores the value and `show_number` redraws every digit from
// it.
lcd::lcd(QWidget* parent_, int number_, int digits_, int x_, int y_, int digit_width_, int digit_height_)
    : number(number_), digits(digits_), x(x_), y(y_), digit_width(digit_width_), digit_height(digit_height_),
      digit_images(std::make_unique<Stack<TImage*>>()), parent(parent_)
{
    int r = number;
    for (int k = digits; k >= 1; --k) {
        auto* picture = new TImage(parent);
        picture->set_bounds(x + (k - 1) * digit_width, y, digit_width, digit_height);
        picture->show();
        digit_images->push(picture);
        show_digit(r % 10, picture);
        r /= 10;
    }
    show_number();
}

lcd::~lcd()
{
    // Pops as many pictures as the constructor pushed, so `digits` must keep its first value.
    for (int i = 0; i < digits; ++i) delete digit_images->pop();
}

void lcd::set_number(int value)
{
    number = value;
    show_number();
}

void lcd::show_number()
{
    // With four digits the divisor starts at 1000: 42 shows 0042, and 12345 shows its last four
    // digits, 2345.
    int divisor = 1;
    for (int i = 1; i < digits; ++i) divisor *= 10;
    for (int i = 1; i <= digits; ++i) {
        show_digit(number / divisor % 10, digit_images->item_at(i));
        divisor /= 10;
    }
}

void lcd::show_digit(int d, TImage* picture)
{
    // A negative number gives negative remainders, which leave the picture as it was.
    if (d >= 0 && d <= 9) picture->load_from_file(QStringLiteral("lcd%1.bmp").arg(d));
    picture->Repaint();
}
