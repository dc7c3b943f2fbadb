/*
 * Pins down the seeded random generator: seed 1 must give a fixed opening sequence, and reseeding
 * with the same value must repeat every draw, each within 0 to kRandMax.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"

namespace quizorb {
namespace {

TEST(Random, SeedOneGivesKnownSequence)
{
    SeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected) EXPECT_EQ(Rand(), e);
}

TEST(Random, ReseedingRepeatsTheSequenceAndDrawsStayInRange)
{
    SeedRandom(123456789u);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        int r = Rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, kRandMax);
        first.push_back(r);
    }
    SeedRandom(123456789u);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(Rand(), first[i]);
}

}  // namespace
}  // namespace quizorb
