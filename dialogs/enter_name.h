// The name-entry dialog shown when a score makes it into the high-score table.
#pragma once

#include "platform/tform.h"

#include <QString>

#include <memory>

class QLineEdit;

namespace Ui {
class Tname_enter;
}

class Tname_enter : public TForm {
    Q_OBJECT
public:
    // The longest name the field takes, in characters as the player sees them (an emoji is
    // one): with it, a table line of average letters still fits on one line of the high-score
    // window.
    static constexpr int longest_name = 18;

    explicit Tname_enter(QWidget* owner);
    ~Tname_enter() override;

    void okbtnClick();

    // The field is never cleared, so the next qualifying player finds the last name in it.
    QString name() const;
    QLineEdit* name_field();

private:
    std::unique_ptr<Ui::Tname_enter> ui;
};

extern Tname_enter* name_enter;
