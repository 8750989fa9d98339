// The Rules window: the rules of the game, filled once when the window is created.
#include "dialogs/help.h"

#include "ui_help.h"

#include "dialogs/designed_form.h"
#include "platform/focus_frame.h"

Thelp_box* help_box = nullptr;

namespace {

// The player has always read these words, spellings and line breaks included; in English they
// stay as they are. The rules are one text, one line of the text area per line of the text,
// so that a translation breaks its lines where its own sentences allow.
const char* const rules_heading = QT_TRANSLATE_NOOP("Thelp_box", "Rules:");
const char* const rules_body = QT_TRANSLATE_NOOP(
    "Thelp_box",
    "Orbalo is a single player highscore-oriented boardgame for Windows 95,\n"
    "Windows NT 4.0 or higher. You have to allign more than four balls of\n"
    "the same color into one horizontal, vertical or diagonal row in order\n"
    "to make them disappear and to get points. To move a ball, mark it with a click,\n"
    "then click on the destination field. 3 new balls appear every round\n"
    "that you don't manage to allign more than four balls into one row, so\n"
    "the board fills up quickly. Alligning more than five balls gives you\n"
    "even more points, but it is also more risky, as you might not be able\n"
    "to complete the row if (by bad luck) a new ball appears in an unsuitable\n"
    "place. After some time (depends on you skill how much) the board is so full that it gets\n"
    "nearly impossible to make any usefull moves and the game is over.");

}  // namespace

Thelp_box::Thelp_box(QWidget* owner) : TForm(owner), ui(std::make_unique<Ui::Thelp_box>())
{
    prepare_designed_forms();
    ui->setupUi(this);
    new FocusFrame(this);
    set_character_height(this, 11);
    setFixedSize(411, 525);
    connect(ui->okbutton, &QPushButton::clicked, this, &Thelp_box::close_help);
    ui->Memo1->setAccessibleName(tr("Rules"));
    set_position(300, 100);
    TextLines& lines = ui->Memo1->lines();
    lines.clear();
    lines.append(QStringLiteral("     "));
    lines.append(QStringLiteral("   "));
    lines.append(tr(rules_heading));
    for (const QString& line : tr(rules_body).split(QLatin1Char('\n'))) lines.append(line);
    lines.append(QStringLiteral(" "));
}

Thelp_box::~Thelp_box() = default;

void Thelp_box::close_help() { set_modal_result(mrOk); }
