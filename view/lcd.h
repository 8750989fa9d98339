// The digit counter: a whole number shown as a row of digit pictures.
#pragma once

#include "support/stack.h"

#include <memory>

class QWidget;
class TImage;

class lcd {
public:
    lcd(QWidget* parent, int number, int digits, int x, int y, int digit_width, int digit_height);
    ~lcd();
    lcd(const lcd&) = delete;
    lcd& operator=(const lcd&) = delete;

    void set_number(int value);
    int get_number() const { return number; }

    void show_digit(int d, TImage* picture);
    void show_number();

    int number;
    int digits;
    int x;
    int y;
    int digit_width;
    int digit_height;
    // Leftmost digit on top, so item_at(digits) is the units digit.
    std::unique_ptr<Stack<TImage*>> digit_images;
    QWidget* parent;
};
