// The About window: the title picture and the credits.
#include "dialogs/about.h"

#include "ui_about.h"

#include "dialogs/designed_form.h"
#include "platform/focus_frame.h"

#include <QScrollBar>

Tabout_box* about_box = nullptr;

namespace {

// The blank lines only space the text; the others are shown in the player's language.
const char* const about_text[] = {
    QT_TRANSLATE_NOOP("Tabout_box", "Orbalo Version 1.0 Beta"),
    " ",
    QT_TRANSLATE_NOOP("Tabout_box", "Game idea, rules and programming: the Orbalo team."),
    " ",
    QT_TRANSLATE_NOOP("Tabout_box", "Ball pictures, digits and title artwork: the Orbalo team."),
    " ",
    QT_TRANSLATE_NOOP("Tabout_box",
                      "Thanks to everyone who played the early versions, lost a few games to an unlucky ball "
                      "and told us about it."),
    " ",
    QT_TRANSLATE_NOOP("Tabout_box", "Written in C++ with the Qt toolkit."),
    " ",
    QT_TRANSLATE_NOOP("Tabout_box", "Have fun lining up the balls!"),
};

}  // namespace

Tabout_box::Tabout_box(QWidget* owner) : TForm(owner), ui(std::make_unique<Ui::Tabout_box>())
{
    prepare_designed_forms();
    ui->setupUi(this);
    new FocusFrame(this);
    set_character_height(this, 11);
    setFixedSize(322, 538);
    ui->title->set_stored_picture(QStringLiteral(":/forms/title.png"));
    ui->title->setAccessibleName(tr("Orbalo"));
    ui->Memo1->setAccessibleName(tr("About Orbalo"));
    // The text must not hide under the box's scroll bar: the memo takes the width the box
    // leaves beside the bar and keeps its designed height, so only the box scrolls.
    QScrollArea* box = ui->ScrollBox1;
    const int inner_width = box->width() - 2 * box->frameWidth() - box->verticalScrollBar()->sizeHint().width();
    ui->ScrollBox1Contents->resize(inner_width, ui->ScrollBox1Contents->height());
    ui->Memo1->resize(inner_width, ui->Memo1->height());
    connect(ui->OKBtn, &QPushButton::clicked, this, &Tabout_box::OKBtnClick);
    // Where each activation puts it, already before it is first shown: a window that the
    // window system maps in one place and the program then moves is seen to jump.
    set_position(300, 100);
}

Tabout_box::~Tabout_box() = default;

void Tabout_box::show_about()
{
    set_position(300, 100);
    TextLines& lines = ui->Memo1->lines();
    lines.clear();
    for (const char* line : about_text) lines.append(line[0] == ' ' ? QString::fromLatin1(line) : tr(line));
}

void Tabout_box::OKBtnClick() { set_modal_result(mrOk); }

void Tabout_box::activated() { show_about(); }
