// The game-over dialog shown at the end of every game.
#pragma once

#include "platform/tform.h"

#include <memory>

namespace Ui {
class TDlg;
}

class TDlg : public TForm {
    Q_OBJECT
public:
    explicit TDlg(QWidget* owner);
    ~TDlg() override;

    // The click on OKBtn: the next game's dialog opens at left 300, top 100.
    void hideGO();

    void setVisible(bool visible) override;

private:
    std::unique_ptr<Ui::TDlg> ui;
    bool shown_before_ = false;
};
