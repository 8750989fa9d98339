// The high-score window: the table of the nine best results, read from its file at start-up.
#include "dialogs/hscores.h"

#include "ui_hscores.h"

#include "dialogs/designed_form.h"

THighscores* Highscores = nullptr;

namespace {

const QString table_file = QStringLiteral("back0001.bmp");

}  // namespace

THighscores::THighscores(QWidget* owner) : TForm(owner), ui(std::make_unique<Ui::THighscores>())
{
    prepare_designed_forms();
    ui->setupUi(this);
    set_character_height(this, 11);
    set_character_height(ui->Label1, 24);
    set_character_height(ui->Memo1, 19);
    ui->Label1->adjustSize();
    setFixedSize(402, 448);
    connect(ui->okbtn, &QPushButton::clicked, this, &THighscores::okbtnClick);
    ui->Memo1->setAccessibleName(tr("Highscores"));
    set_position(300, 100);
    table().load_from_file(table_file);
}

THighscores::~THighscores() = default;

void THighscores::okbtnClick() { set_modal_result(mrOk); }

TextLines& THighscores::table() { return ui->Memo1->lines(); }

void THighscores::save_table() { table().save_to_file(table_file); }
