#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "screens/SlideProfile.h"

namespace quizorb {
namespace {

TEST(SlideProfile, AcceleratingAcrossA1024ScreenTakes68StepsOfAtMost46)
{
    const std::vector<int> steps = SlideSteps(SlideProfile::Accelerating(), 1003);
    EXPECT_EQ(steps.size(), 68u);
    EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), 46);
    EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), 1003);
    // Ten single steps, then the growing ones.
    const std::vector<int> start(steps.begin(), steps.begin() + 19);
    EXPECT_EQ(start, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 7, 11, 16, 22, 29, 37, 46}));
    // Shrinking by the same increments once fewer than 150 pixels remain,
    // then single steps to the end.
    const std::vector<int> slowDown(steps.begin() + 34, steps.begin() + 41);
    EXPECT_EQ(slowDown, (std::vector<int>{36, 27, 19, 12, 6, 1, 1}));
    EXPECT_EQ(steps.back(), 1);
}

TEST(SlideProfile, LinearStepsGrowByOneAfterTheFirstThreshold)
{
    const std::vector<int> steps = SlideSteps(SlideProfile::Linear(15, 231), 749);
    const std::vector<int> start(steps.begin(), steps.begin() + 20);
    EXPECT_EQ(start, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6}));
    // Grows while fewer than 231 pixels are covered: 15 + 2 + ... + 21 = 245.
    EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), 21);
}

// Step counts and largest steps of the slides the program makes, worked out
// independently from the rules (full-screen and windowed layouts).
TEST(SlideProfile, KnownSlides)
{
    struct Case {
        SlideProfile profile;
        int distance;
        size_t steps;
        int largest;
    };
    const Case cases[] = {
        {SlideProfile::Accelerating(), 1003, 68, 46},  // 1024 x 768, from the left
        {SlideProfile::Accelerating(), 981, 46, 46},   // windowed, from the left
        {SlideProfile::Linear(10, 210), 719, 73, 20},  // 1024 x 768, from below
        {SlideProfile::Linear(15, 231), 749, 69, 21},  // 1024 x 768, from above
    };
    for (const Case& c : cases) {
        const std::vector<int> steps = SlideSteps(c.profile, c.distance);
        EXPECT_EQ(steps.size(), c.steps) << "distance " << c.distance;
        EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), c.largest) << "distance " << c.distance;
    }
}

// From 454 pixels on, every profile lands exactly on the distance; from 455
// on it is back at single steps before the end.
TEST(SlideProfile, EveryProfileLandsExactlyOnLongDistances)
{
    const SlideProfile profiles[] = {SlideProfile::Accelerating(), SlideProfile::Linear(10, 210),
                                     SlideProfile::Linear(15, 231)};
    for (const SlideProfile& profile : profiles) {
        for (int distance = 454; distance <= 3000; ++distance) {
            const std::vector<int> steps = SlideSteps(profile, distance);
            ASSERT_EQ(std::accumulate(steps.begin(), steps.end(), 0), distance)
                << "profile a=" << profile.a << " distance " << distance;
            if (distance >= 455) {
                ASSERT_EQ(steps.back(), 1) << "distance " << distance;
            }
        }
    }
}

TEST(SlideProfile, ShortDistancesStillEnd)
{
    for (int distance = 0; distance < 454; ++distance) {
        const std::vector<int> steps = SlideSteps(SlideProfile::Linear(15, 231), distance);
        EXPECT_GE(std::accumulate(steps.begin(), steps.end(), 0), distance);
        for (int s : steps) ASSERT_GE(s, 1);
    }
}

}  // namespace
}  // namespace quizorb
