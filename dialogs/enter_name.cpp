// The name-entry dialog shown when a score makes it into the high-score table.
#include "dialogs/enter_name.h"

#include "ui_enter_name.h"

#include "dialogs/designed_form.h"
#include "platform/focus_frame.h"

#include <QTextBoundaryFinder>
#include <QValidator>

#include <vector>

Tname_enter* name_enter = nullptr;

namespace {

// Holds the name to `longest` characters as the player sees them: an accented letter typed as
// two code points or an emoji of several is one. What goes beyond is cut from the text just
// typed or pasted, the part before the cursor, as a length limit does.
class VisibleLength : public QValidator {
public:
    VisibleLength(int longest, QObject* parent) : QValidator(parent), longest_(longest) {}

    State validate(QString& input, int& pos) const override
    {
        std::vector<qsizetype> bounds;  // where each character starts, and the end
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, input);
        for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) bounds.push_back(at);
        const qsizetype excess = static_cast<qsizetype>(bounds.size()) - 1 - longest_;
        if (excess <= 0) return Acceptable;
        // The character that ends at the cursor is the last one typed.
        qsizetype last = 0;
        while (last + 1 < static_cast<qsizetype>(bounds.size()) && bounds[last] < pos) ++last;
        last = qMax(last, excess);
        const qsizetype from = bounds[last - excess];
        input.remove(from, bounds[last] - from);
        pos = static_cast<int>(from);
        return Acceptable;
    }

private:
    int longest_;
};

}  // namespace

Tname_enter::Tname_enter(QWidget* owner) : TForm(owner), ui(std::make_unique<Ui::Tname_enter>())
{
    prepare_designed_forms();
    ui->setupUi(this);
    new FocusFrame(this);
    set_character_height(this, 11);
    setFixedSize(367, 133);
    ui->Edit1->setValidator(new VisibleLength(longest_name, ui->Edit1));
    connect(ui->okbtn, &QPushButton::clicked, this, &Tname_enter::okbtnClick);
    set_position(320, 150);
    for (QLabel* label : {ui->Label1, ui->Label2}) set_character_height(label, 16);
    ui->Label1->setText(tr("Cogratulations! You made it into the hall of Fame!"));
    ui->Label2->setText(tr("Please enter Your name..."));
    ui->Label1->adjustSize();
    ui->Label2->adjustSize();
    // A screen reader names the field after the line that asks for the name.
    ui->Label2->setBuddy(ui->Edit1);
}

Tname_enter::~Tname_enter() = default;

void Tname_enter::okbtnClick() { set_modal_result(mrOk); }

QString Tname_enter::name() const { return ui->Edit1->text(); }

QLineEdit* Tname_enter::name_field() { return ui->Edit1; }
