// A designed window shown modally: modal display with a modal result, screen position, hiding.
#include "platform/tform.h"

#include "platform/handler.h"

#include <QEvent>
#include <QGuiApplication>

void place_window(QWidget& window, QPoint top_left)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    window.move(top_left);
}

TForm::TForm(QWidget* owner) : QDialog(owner)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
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

void TForm::set_position(int left, int top) { place_window(*this, QPoint(left, top)); }

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) guarded([this] { activated(); });
    return QDialog::event(event);
}
