// Keyboard play on the main window: the arrow keys move the cursor, Space and Enter click under it.
#pragma once

#include <QObject>

class KeyboardCursor;
class TForm1;

// Watches the whole application, so it also sees the mouse presses that reach the sprites;
// it acts only on events for the main window and never while a modal window is open.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    KeyboardPlay(TForm1* window, KeyboardCursor* cursor);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // S and N: the player asks to hear the score, or the next balls.
    void score_asked();
    void preview_asked();

private:
    // True when the key was one of keyboard play's.
    bool key_pressed(int key, Qt::KeyboardModifiers modifiers);

    TForm1* window_;
    KeyboardCursor* cursor_;
};
