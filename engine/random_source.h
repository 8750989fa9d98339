// The game's random source: a 64-bit linear congruential generator reseeded from the clock.
#pragma once

#include <cstdint>
#include <functional>

// S becomes the clock's whole seconds, as an unsigned 32-bit number.
void reseed_from_clock();
// S = S * M + 1 (mod 2^64) with M = 346 * 2^32 + 20021; gives bits 32..62 of the new S.
int next_random();
// next_random() mod n; 0, drawing nothing, for n = 0.
int random_below(int n);

// The clock that seeds the generator: calendar time in whole seconds unless a test sets one.
using SecondsClock = std::function<std::uint32_t()>;
void set_clock(SecondsClock clock);
void use_calendar_clock();

std::uint64_t random_state();
void set_random_state(std::uint64_t state);
