// Quiet when idle: each of the main window's timers sleeps while its ticks would find nothing to do.
#include "app/quiet_timers.h"

#include "engine/spielklasse.h"
#include "platform/ttimer.h"

#include <QAbstractEventDispatcher>

#include <algorithm>

bool walks(const Spielklasse& game) { return game.moving; }

bool animates(const Spielklasse& game)
{
    const bool growing = std::any_of(game.spawned.begin() + 1, game.spawned.end(),
                                     [](int cell) { return cell != Spielklasse::no_cell; }) ||
                         !game.spawned_earlier.empty();
    return game.selected != nullptr || growing || game.vanishing.not_empty();
}

QuietTimers::QuietTimers(QObject* owner) : QObject(owner)
{
    // Qt's GLib dispatcher says aboutToBlock before it sleeps and awake only when it looks
    // without sleeping; its own dispatcher also says awake after a sleep. Both are heard.
    auto* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &QuietTimers::update);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &QuietTimers::update);
}

void QuietTimers::watch(TTimer* timer, std::function<bool()> has_work)
{
    watched_.push_back({timer, std::move(has_work)});
}

void QuietTimers::update()
{
    for (const Watched& w : watched_) {
        if (w.has_work())
            w.timer->resume();
        else
            w.timer->pause();
    }
}
