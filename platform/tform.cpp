// A designed window shown modally: modal display with a modal result, screen position, hiding.
#include "platform/tform.h"

#include "platform/handler.h"
#include "platform/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>

void place_window(QWidget& window, QPoint top_left)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    window.move(top_left);
}

TForm::TForm(QWidget* owner) : QDialog(owner)
{
    // A dialog's fixed frame has a title and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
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
    place_window(*this, QPoint(left, top));
    keep_on_screen(this);
}

void TForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        keep_on_screen(this);
        fit_once_framed_ = true;
    }
    QDialog::setVisible(visible);
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        guarded([this] { activated(); });
        if (fit_once_framed_) {
            fit_once_framed_ = false;
            keep_on_screen(this);
        }
    }
    return QDialog::event(event);
}
