// A designed window shown modally: modal display with a modal result, screen position, hiding.
#include "platform/tform.h"

#include "platform/handler.h"
#include "platform/screen_fit.h"

#include <QEvent>

TForm::TForm(QWidget* owner) : QDialog(owner)
{
    // A dialog's fixed frame has a title and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    keep_on_screen_when_shown(this);
}

int TForm::ShowModal()
{
    modal_result_ = mrNone;
    setModal(true);
    const int result = exec();
    if (modal_result_ == mrNone) modal_result_ = result == QDialog::Accepted ? mrOk : mrCancel;
    return modal_result_;
}

void TForm::set_modal_result(int result)
{
    modal_result_ = result;
    done(result == mrOk ? QDialog::Accepted : QDialog::Rejected);
}

void TForm::set_position(int left, int top)
{
    place_on_screen(this, QPoint(left, top));
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) guarded([this] { activated(); });
    return QDialog::event(event);
}
