// The game-over dialog shown at the end of every game.
#include "dialogs/game_over.h"

#include "ui_game_over.h"

#include "dialogs/designed_form.h"
#include "platform/focus_frame.h"
#include "platform/screen_fit.h"
#include "platform/translations.h"

#include <QFile>
#include <QScreen>

namespace {

// The picture's words are the player's language wherever a picture is drawn for it.
QString game_over_picture()
{
    const QString language = installed_language();
    const QString own = QStringLiteral(":/forms/game_over_%1.png").arg(language);
    return !language.isEmpty() && QFile::exists(own) ? own : QStringLiteral(":/forms/game_over.png");
}

}  // namespace

TDlg::TDlg(QWidget* owner) : TForm(owner), ui(std::make_unique<Ui::TDlg>())
{
    prepare_designed_forms();
    ui->setupUi(this);
    new FocusFrame(this);
    set_character_height(this, 11);
    setFixedSize(352, 351);
    ui->go_logo->set_stored_picture(game_over_picture());
    // The caption is blank, so a screen reader names the dialog from its picture's words.
    setAccessibleName(tr("Game Over"));
    ui->go_logo->setAccessibleName(tr("Game Over"));
    ui->go_logo->setAccessibleDescription(tr("The words Game Over in metallic letters over glowing coloured balls"));
    connect(ui->OKBtn, &QPushButton::clicked, this, &TDlg::hideGO);
}

TDlg::~TDlg() = default;

void TDlg::hideGO()
{
    set_position(300, 100);
    set_modal_result(mrOk);
}

void TDlg::setVisible(bool visible)
{
    // Designed to open centred on the screen, not over its owner; once it has been shown,
    // every showing keeps the place it had when it was last hidden.
    if (visible && !shown_before_) {
        shown_before_ = true;
        // With its platform window made, the frame's size is known where the platform tells
        // it. Not through winId(), which would mark the dialog a native widget and with it
        // every child of its owner, turning the main window's menu bar and client area into
        // windows of their own.
        create();
        QRect frame(QPoint(), frameGeometry().size());
        frame.moveCenter(screen()->availableGeometry().center());
        place_window(*this, frame.topLeft());
    }
    TForm::setVisible(visible);
}
