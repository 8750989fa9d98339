// The Rules window: the rules of the game, filled once when the window is created.
#pragma once

#include "platform/tform.h"

#include <memory>

namespace Ui {
class Thelp_box;
}

class Thelp_box : public TForm {
    Q_OBJECT
public:
    explicit Thelp_box(QWidget* owner);
    ~Thelp_box() override;

    void close_help();

private:
    std::unique_ptr<Ui::Thelp_box> ui;
};

extern Thelp_box* help_box;
