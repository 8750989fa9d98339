// Quiet when idle: the main window's two timers sleep while nothing on the board can move.
#pragma once

#include <QObject>

class Spielklasse;
class TForm1;

// True while a move or highlight tick would change something: a ball selected (it bounces),
// walking, growing or shrinking.
bool anything_moves(const Spielklasse& game);

// Looks each time the event loop wakes and before it goes to sleep, nested loops of modal
// windows included, so whatever set something moving (a click, a key, a menu command, a tick)
// has the timers running again before the loop waits.
class QuietTimers : public QObject {
    Q_OBJECT
public:
    explicit QuietTimers(TForm1* window);

    void update();

private:
    TForm1* window_;
};
