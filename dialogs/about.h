// The About window: the title picture and the credits.
#pragma once

#include "platform/tform.h"

#include <memory>

namespace Ui {
class Tabout_box;
}

class Tabout_box : public TForm {
    Q_OBJECT
public:
    explicit Tabout_box(QWidget* owner);
    ~Tabout_box() override;

    // Places the window and fills its text afresh, so a second showing never doubles the text.
    void show_about();
    void OKBtnClick();

protected:
    void activated() override;

private:
    std::unique_ptr<Ui::Tabout_box> ui;
};

extern Tabout_box* about_box;
