// Keyboard play on the main window: the arrow keys move the cursor, Space and Enter click under it.
#pragma once

#include <QObject>

#include <functional>

class KeyboardCursor;
class QWidget;
class Spielklasse;

// Watches the whole application, so it also sees the mouse presses that reach the sprites;
// it acts only on events for `window` and never while a modal window is open.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    // `game` gives the game while its board is whole, and null before and after.
    KeyboardPlay(QWidget* window, KeyboardCursor* cursor, std::function<const Spielklasse*()> game);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was one of keyboard play's.
    bool key_pressed(int key, Qt::KeyboardModifiers modifiers);

    QWidget* window_;
    KeyboardCursor* cursor_;
    std::function<const Spielklasse*()> game_;
};
