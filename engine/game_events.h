// What happens in a game, told as it happens to whoever follows it (the screen-reader announcements).
#pragma once

// Every call has an empty default, so a follower overrides only what it tells.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    // The selected ball of `kind` has walked its route to `cell`, before its line check.
    virtual void ball_arrived(int /*cell*/, int /*kind*/) {}
    // `balls` counts the reference ball too; `points` is what the removal added to the score.
    virtual void line_removed(int /*balls*/, int /*points*/) {}
    // A new ball of `kind` has started to grow on `cell`.
    virtual void ball_spawned(int /*cell*/, int /*kind*/) {}
    // The selected ball cannot walk to the empty `cell`.
    virtual void target_unreachable(int /*cell*/) {}
    // The game ends with `score`, before its high-score step.
    virtual void game_ended(int /*score*/) {}
};
