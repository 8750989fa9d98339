// Quiet when idle: each of the main window's timers sleeps while its ticks would find nothing to do.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class Spielklasse;
class TTimer;

// True while a move tick has work: a ball walks.
bool walks(const Spielklasse& game);
// True while a highlight tick has work: a ball is selected (it bounces), grows or shrinks.
bool animates(const Spielklasse& game);

// Looks before the event loop goes to sleep, and each time it looks for events without
// sleeping, nested loops of modal windows included, so whatever gave a timer work (a click, a
// key, a menu command, a tick) has that timer running again before the loop waits.
class QuietTimers : public QObject {
    Q_OBJECT
public:
    explicit QuietTimers(QObject* owner);

    // `timer` runs only while `has_work` says so.
    void watch(TTimer* timer, std::function<bool()> has_work);

    void update();

private:
    struct Watched {
        TTimer* timer;
        std::function<bool()> has_work;
    };
    std::vector<Watched> watched_;
};
