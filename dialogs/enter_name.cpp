// The name-entry dialog shown when a score makes it into the high-score table.
#include "dialogs/enter_name.h"

#include "ui_enter_name.h"

#include "dialogs/designed_form.h"

Tname_enter* name_enter = nullptr;

Tname_enter::Tname_enter(QWidget* owner) : TForm(owner), ui(std::make_unique<Ui::Tname_enter>())
{
    prepare_designed_forms();
    ui->setupUi(this);
    set_character_height(this, 11);
    setFixedSize(367, 133);
    ui->Edit1->setMaxLength(longest_name);
    connect(ui->okbtn, &QPushButton::clicked, this, &Tname_enter::okbtnClick);
    set_position(320, 150);
    for (QLabel* label : {ui->Label1, ui->Label2}) set_character_height(label, 16);
    ui->Label1->setText(QStringLiteral("Cogratulations! You made it into the hall of Fame!"));
    ui->Label2->setText(QStringLiteral("Please enter Your name..."));
    ui->Label1->adjustSize();
    ui->Label2->adjustSize();
    // A screen reader names the field after the line that asks for the name.
    ui->Label2->setBuddy(ui->Edit1);
}

Tname_enter::~Tname_enter() = default;

void Tname_enter::okbtnClick() { set_modal_result(mrOk); }

QString Tname_enter::name() const { return ui->Edit1->text(); }

QLineEdit* Tname_enter::name_field() { return ui->Edit1; }
