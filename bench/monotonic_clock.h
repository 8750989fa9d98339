// The clock that the start-up probe and the benchmark that spawns it both read, so a time stamp
// printed by one process is comparable with one taken by the other.
#pragma once

#include <ctime>

inline long long monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}
