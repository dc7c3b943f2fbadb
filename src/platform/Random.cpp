/*
 * Keeps the generator's state in one process-wide 32-bit variable, which starts at 1 until it is
 * seeded.
 */
#include "platform/Random.h"

#include <ctime>
#include <utility>

namespace quizorb {
namespace {
std::uint32_t g_state = 1;

std::function<std::uint32_t()>& ClockSeedSource()
{
    static std::function<std::uint32_t()> source;
    return source;
}
}  // namespace

void SeedRandom(std::uint32_t seed)
{
    g_state = seed;
}

int Rand()
{
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7fffu);
}

void SeedRandomFromClock()
{
    const auto& source = ClockSeedSource();
    // Without a test source the seed is the current time in seconds, cut to 32 bits.
    SeedRandom(source ? source() : static_cast<std::uint32_t>(std::time(nullptr)));
}

void SetClockSeedSource(std::function<std::uint32_t()> source)
{
    ClockSeedSource() = std::move(source);
}

}  // namespace quizorb
