// Windows never partly off their screen: a window keeps its designed place unless that place would cut it off.
#include "platform/screen_fit.h"

#include "platform/handler.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

int fitted(int start, int length, int area_start, int area_length)
{
    const int latest = area_start + area_length - length;
    return std::max(area_start, std::min(start, latest));
}

QMargins frame_margins(const QWidget* window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The window manager frames all of the program's windows alike; until it has framed this
// one, the frame of one it has framed is the best guess.
QMargins expected_margins(const QWidget* window)
{
    const QMargins own = frame_margins(window);
    if (!own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible()) continue;
        const QMargins margins = frame_margins(other);
        if (!margins.isNull()) return margins;
    }
    return own;
}

// The frame the window would have with its outer top-left corner at `top_left`.
QRect frame_at(const QWidget* window, QPoint top_left)
{
    const QRect inner = window->geometry();
    const QPoint client = inner.topLeft() + (top_left - window->frameGeometry().topLeft());
    return QRect(client, inner.size()).marginsAdded(expected_margins(window));
}

class FitWhenShown : public QObject {
public:
    explicit FitWhenShown(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_) return false;
        // A show of the program's own, not a window manager restoring the window.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            guarded([this] { keep_on_screen(window_); });
            fit_once_framed_ = true;
        } else if (event->type() == QEvent::WindowActivate && fit_once_framed_) {
            fit_once_framed_ = false;
            guarded([this] { keep_on_screen(window_); });
        }
        return false;
    }

private:
    QWidget* window_;
    // Set when the window is shown, until it is active and the window manager's frame is known.
    bool fit_once_framed_ = false;
};

}  // namespace

void place_window(QWidget& window, QPoint top_left)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    window.move(top_left);
}

QPoint fitted_position(const QRect& frame, const QRect& available)
{
    return {fitted(frame.x(), frame.width(), available.x(), available.width()),
            fitted(frame.y(), frame.height(), available.y(), available.height())};
}

void place_on_screen(QWidget* window, QPoint top_left)
{
    // One move straight to the place that shows it whole: a window manager shows every move.
    const QRect frame = frame_at(window, top_left);
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (screen == nullptr) screen = window->screen();
    QPoint place = top_left;
    if (screen != nullptr) {
        const QPoint fitted = fitted_position(frame, screen->availableGeometry());
        // Until the window manager has framed the window, a move places its inside, and the
        // frame comes around that.
        const QMargins unframed = expected_margins(window) - frame_margins(window);
        if (fitted != frame.topLeft()) place = fitted + QPoint(unframed.left(), unframed.top());
    }
    if (place != window->pos()) place_window(*window, place);
}

void keep_on_screen(QWidget* window) { place_on_screen(window, window->pos()); }

void keep_on_screen_when_shown(QWidget* window) { new FitWhenShown(window); }
