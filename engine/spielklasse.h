// The game engine: board state lives in the cell sprites; the rules act on them through `cells`.
#pragma once

#include "engine/color_value.h"
#include "support/stack.h"

#include <array>
#include <memory>
#include <vector>

class GameEvents;
class GameWindow;
class TMyImage;

class Spielklasse {
public:
    Spielklasse(GameWindow* form, int width, int height);
    ~Spielklasse();
    Spielklasse(const Spielklasse&) = delete;
    Spielklasse& operator=(const Spielklasse&) = delete;

    static constexpr int Kaestchen = 80;   // highest cell index
    static constexpr int wall = color_value::highest_in_line + 1;  // 33: what the line scan sees off the board
    static constexpr int no_cell = -1;     // an empty place in the spawned ring
    static constexpr int unreached = 10000;

    // Board
    void set_field(int field, int color);
    // Sets two cells as one change: both pictures are read before either cell changes.
    void set_fields(int first_field, int first_color, int second_field, int second_color);

    // Spawning and preview
    // Draws the first three preview kinds; before any seeding, so every run starts with the same.
    void draw_first_preview();
    // Seeds the generator from the clock and spawns the first three balls.
    void spawn_first_balls();
    void spawn_ball();
    void place_spawned(int cell, int kind);
    void show_preview(int kind, int slot);
    // The cell holds a ball that is still growing in: named in the ring or kept from it.
    bool growing(int cell) const;
    // The ball of ring position 1..3 has finished growing: it comes to rest and its line is checked.
    void settle_spawned(int position);
    // The same for the ball at `index` of `spawned_earlier`, which leaves that list.
    void settle_earlier(std::size_t index);

    // Route search
    void find_route(int target);
    bool route_step();

    // Lines and scoring
    bool check_lines(int field);
    void start_vanish(int field);
    void add_score(int removed);
    // Stores the score and has the window show it.
    void set_score(int points);
    int neighbour(int reference, char vertical_direction, char horizontal_direction);
    int step(int reference, char vertical_direction, char horizontal_direction) const;
    bool matches(int candidate, int reference_color);
    bool is_vanishing(int cell) const;

    // Selection and moves
    void field_clicked(TMyImage* clicked);
    void move_step();
    // No ball is selected any more; a walk under way stops where its ball stands.
    void end_selection();

    // Game end
    void new_game();
    // A game end is under way: its steps still run on this engine.
    bool ending_game() const { return ending_game_; }

    std::unique_ptr<Stack<int>> route;
    int line_color = 0;
    int ball_count = 0;
    int width = 0;
    int height = 0;
    int next_slot = 0;
    int spawn_index = 0;
    std::array<int, 4> spawned{};   // ring positions 1..3; [0] is not used
    // Balls still growing whose ring entry a later spawn took, oldest first: a quick player's
    // turns overlap, and each of these still grows through every frame and settles with its
    // own line check, ahead of the ring.
    std::vector<int> spawned_earlier;
    std::array<int, 3> preview{};
    Stack<int> vanishing;
    TMyImage* selected = nullptr;
    bool moving = false;
    std::array<int, 81> distance{};
    int score = 0;
    GameWindow* form = nullptr;
    // Told of lines, spawns, unreachable targets and game ends; none when nobody follows.
    GameEvents* events = nullptr;

    // How many steps the last route search made, for the benchmarks and tests.
    int route_pushes = 0;
    int route_pops = 0;

private:
    bool any_empty_cell() const;
    // The balls on the board that are not shrinking away.
    int standing_balls() const;
    void drop_from_ring(int cell);
    void end_walk_if_ball_removed();

    bool ending_game_ = false;
};
