// A frame around the widget that has the keyboard focus in a window, shown once the keyboard is used.
#include "platform/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

constexpr int thickness = 2;

// The part of `widget` that shows in `window`: a text inside a scrolling box is cut to the box.
QRect visible_rect(QWidget* widget, QWidget* window)
{
    QRect visible(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (QWidget* part = widget->parentWidget(); part != nullptr && part != window; part = part->parentWidget())
        visible &= QRect(part->mapTo(window, QPoint(0, 0)), part->size());
    return visible & window->rect();
}

}  // namespace

FocusFrame::FocusFrame(QWidget* window) : QWidget(window), window_(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QWidget::hide();
    // Key presses and clicks go to the window's children, so the frame watches them all.
    qApp->installEventFilter(this);
}

bool FocusFrame::belongs_here(QObject* object) const
{
    return object->isWidgetType() && static_cast<QWidget*>(object)->window() == window_;
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (belongs_here(watched)) {
            keyboard_used_ = true;
            follow_focus();
        }
        break;
    case QEvent::FocusIn:
        if (belongs_here(watched)) follow_focus();
        break;
    case QEvent::MouseButtonPress:
        if (belongs_here(watched)) {
            keyboard_used_ = false;
            QWidget::hide();
        }
        break;
    case QEvent::Hide:
        if (watched == window_) {
            keyboard_used_ = false;
            QWidget::hide();
        }
        break;
    default: break;
    }
    return false;
}

void FocusFrame::follow_focus()
{
    QWidget* focus = window_->focusWidget();
    if (!keyboard_used_ || focus == nullptr || focus == this) {
        QWidget::hide();
        return;
    }
    framed_ = focus;
    setGeometry(visible_rect(focus, window_));
    // Widgets made after the frame would otherwise cover it.
    raise();
    show();
    update();
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Highlight);
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), colour);
    painter.fillRect(QRect(r.left(), r.top(), thickness, r.height()), colour);
    painter.fillRect(QRect(r.right() - thickness + 1, r.top(), thickness, r.height()), colour);
}
