/*
 * Checks that slide plans start the rectangle fully off-screen on the side it enters from, and
 * that moving it by the planned distance lands it exactly on its target.
 */
#include <gtest/gtest.h>

#include "screens/ScreenTransition.h"

namespace quizorb {
namespace {

TEST(ScreenTransition, SlideInStartsOutsideOnTheSideItComesFrom)
{
    const SlideRect menu{21, 49, 982, 700};  // 1024 x 768, first placement
    struct Case {
        SlideDirection travel;
        int distance;
        SlideRect start;
    };
    // Moving right from the left, the distance is x plus width, 21 + 982 = 1003, so the start x is
    // 21 - 1003 = -982; moving up from below, it is 768 - 49 = 719.
    const Case cases[] = {
        {SlideDirection::Right, 1003, {-982, 49, 982, 700}},  // from the left
        {SlideDirection::Left, 1003, {1024, 49, 982, 700}},   // from the right
        {SlideDirection::Up, 719, {21, 768, 982, 700}},       // from below
        {SlideDirection::Down, 749, {21, -700, 982, 700}},    // from above
    };
    for (const Case& c : cases) {
        const SlidePlan plan = PlanSlideIn(c.travel, menu, 1024, 768);
        EXPECT_EQ(plan.distance, c.distance);
        EXPECT_EQ(plan.start, c.start);
        EXPECT_EQ(MoveBy(plan.start, c.travel, plan.distance), menu);
    }
}

TEST(ScreenTransition, SlideOutBringsTheMenuOntoTheScreensPlace)
{
    const SlideRect screen{0, 28, 981, 699};  // windowed
    struct Case {
        SlideDirection travel;
        int distance;
        SlideRect menuStart;
    };
    // The menu takes the screen's place: moving down, the distance is the height, 699, so it
    // starts at 28 - 699 = -671; moving up, it starts at the area's bottom, 727 + 28 = 755.
    const Case cases[] = {
        {SlideDirection::Right, 981, {-981, 28, 981, 699}},
        {SlideDirection::Left, 981, {981, 28, 981, 699}},
        {SlideDirection::Down, 699, {0, -671, 981, 699}},
        {SlideDirection::Up, 727, {0, 755, 981, 699}},
    };
    for (const Case& c : cases) {
        const SlidePlan plan = PlanSlideOut(c.travel, screen, 981, 727);
        EXPECT_EQ(plan.distance, c.distance);
        EXPECT_EQ(plan.start, c.menuStart);
        EXPECT_EQ(MoveBy(plan.start, c.travel, plan.distance), screen);
    }
}

}  // namespace
}  // namespace quizorb
