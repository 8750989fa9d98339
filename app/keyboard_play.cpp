// Keyboard play on the main window: the arrow keys move the cursor, Space and Enter click under it.
#include "app/keyboard_play.h"

#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "platform/handler.h"
#include "view/keyboard_cursor.h"

#include <QApplication>
#include <QKeyEvent>

KeyboardPlay::KeyboardPlay(QWidget* window, KeyboardCursor* cursor, std::function<const Spielklasse*()> game)
    : QObject(window), window_(window), cursor_(cursor), game_(std::move(game))
{
    qApp->installEventFilter(this);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt offers a key press to the QWindow before the focused widget; the cast gives null for the
    // QWindow, so one press does not act twice. Events of other windows pass through untouched.
    if (widget == nullptr || widget->window() != window_) return false;
    if (type == QEvent::MouseButtonPress) {
        // A mouse press only takes the cursor away; returning false lets the click still reach its
        // sprite.
        cursor_->dismiss();
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    bool used = false;
    guarded([&] { used = key_pressed(key->key(), key->modifiers()); });
    return used;
}

bool KeyboardPlay::key_pressed(int key, Qt::KeyboardModifiers modifiers)
{
    const Spielklasse* game = game_();
    if (QApplication::activeModalWidget() != nullptr || game == nullptr) return false;
    // Keypad keys carry KeypadModifier, so it is masked out; with Ctrl, Alt or Shift held the key
    // is left to others, such as menu shortcuts.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    int rows = 0;
    int columns = 0;
    switch (key) {
    case Qt::Key_Up: rows = -1; break;
    case Qt::Key_Down: rows = 1; break;
    case Qt::Key_Left: columns = -1; break;
    case Qt::Key_Right: columns = 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Exactly the click the mouse would give on that cell, through the same path.
        if (cursor_->cell() != KeyboardCursor::hidden) cells[cursor_->cell()]->click();
        return true;
    default: return false;
    }
    // The first arrow key only brings the cursor up, on the selected ball's cell or else the
    // centre, and its direction is dropped; the next one steps.
    if (cursor_->cell() == KeyboardCursor::hidden) {
        const TMyImage* selected = game->selected;
        cursor_->show_on(selected != nullptr ? selected->Tag : KeyboardCursor::centre_cell);
    } else {
        cursor_->step(rows, columns);
    }
    return true;
}
