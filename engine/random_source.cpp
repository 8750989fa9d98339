// The game's random source: a 64-bit linear congruential generator reseeded from the clock.
#include "engine/random_source.h"

#include <ctime>

namespace {

// This is 1 mod 4 and the added 1 is odd, so the state visits all 2^64 values before repeating.
constexpr std::uint64_t multiplier = (std::uint64_t{346} << 32) + 20021;

std::uint64_t state = 1;

std::uint32_t calendar_seconds() { return static_cast<std::uint32_t>(std::time(nullptr)); }

SecondsClock& clock_source()
{
    static SecondsClock clock = calendar_seconds;
    return clock;
}

}  // namespace

// Calls within the same clock second restart the same sequence.
void reseed_from_clock() { state = clock_source()(); }

int next_random()
{
    state = state * multiplier + 1;
    // From state 1 this gives 346; the mask keeps the result non-negative, so the remainder in
    // random_below is too.
    return static_cast<int>((state >> 32) & 0x7fffffffu);
}

int random_below(int n) { return n == 0 ? 0 : next_random() % n; }

void set_clock(SecondsClock clock) { clock_source() = std::move(clock); }

void use_calendar_clock() { clock_source() = calendar_seconds; }

std::uint64_t random_state() { return state; }

void set_random_state(std::uint64_t new_state) { state = new_state; }
