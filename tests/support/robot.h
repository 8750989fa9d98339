// The robot player shared by the tests and the soak run: random selections, reachable targets, direct ticks.
#pragma once

#include "engine/spielklasse.h"

#include <cstdint>
#include <random>
#include <string>

class TestWindow;

struct RobotTally {
    long long games = 0;
    long long moves = 0;
    long long ticks = 0;
    long long points = 0;
    std::string violation;        // the first broken invariant, empty when none
    std::string violation_board;  // the board when it broke
};

class RobotPlayer {
public:
    RobotPlayer(Spielklasse& game, TestWindow& window, std::uint32_t seed);
    // Plays until `games` games have ended, or until an invariant breaks.
    RobotTally play_games(long long games);

private:
    void play_turn();
    void tick();
    std::string check_invariants() const;

    Spielklasse& game_;
    TestWindow& window_;
    std::mt19937 random_;
    std::uint32_t clock_seconds_ = 1000;
    long long elapsed_ms_ = 0;
    RobotTally tally_;
};
