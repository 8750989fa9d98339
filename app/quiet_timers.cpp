// Quiet when idle: the main window's two timers sleep while nothing on the board can move.
#include "app/quiet_timers.h"

#include "app/main_window.h"
#include "engine/spielklasse.h"
#include "platform/ttimer.h"

#include <QAbstractEventDispatcher>

#include <algorithm>

bool anything_moves(const Spielklasse& game)
{
    const bool growing = std::any_of(game.spawned.begin() + 1, game.spawned.end(),
                                     [](int cell) { return cell != Spielklasse::no_cell; }) ||
                         !game.spawned_earlier.empty();
    return game.selected != nullptr || game.moving || growing || game.vanishing.not_empty();
}

QuietTimers::QuietTimers(TForm1* window) : QObject(window), window_(window)
{
    auto* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &QuietTimers::update);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &QuietTimers::update);
}

void QuietTimers::update()
{
    const bool busy = window_->engine != nullptr && window_->board_ready() && anything_moves(*window_->engine);
    // Both at once, so that they keep their places relative to each other.
    for (TTimer* timer : {window_->movetimer, window_->highlighttimer}) {
        if (timer == nullptr) continue;
        if (busy)
            timer->resume();
        else
            timer->pause();
    }
}
