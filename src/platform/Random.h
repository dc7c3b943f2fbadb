#pragma once

#include <cstdint>
#include <functional>

namespace quizorb {

// The one pseudo-random generator of the process. Every random choice of the
// program draws from it, so seeding it reproduces a whole game.
//
// Each draw advances the 32-bit state to state * 214013 + 2531011 (mod 2^32)
// and returns bits 16..30 of the new state: a value in 0..32767.
void SeedRandom(std::uint32_t seed);
int Rand();

// Seeds the generator from the clock (the seconds since 1970), as a screen
// does when it opens or starts a new set, so that each game differs.
void SeedRandomFromClock();

// Makes SeedRandomFromClock take its seeds from `source` instead of the
// clock, so that a test run that opens screens repeats exactly; an empty
// function gives the clock back.
void SetClockSeedSource(std::function<std::uint32_t()> source);

// Largest value Rand() returns.
inline constexpr int kRandMax = 32767;

}  // namespace quizorb
