#include <gtest/gtest.h>

#include "app/ShellLayout.h"
#include "platform/DialogUnits.h"

namespace quizorb {
namespace {

TEST(ShellLayout, ScreenSizeCheck)
{
    EXPECT_TRUE(ScreenLargeEnough(1024, 768));
    EXPECT_TRUE(ScreenLargeEnough(1920, 1080));
    EXPECT_FALSE(ScreenLargeEnough(1023, 768));
    EXPECT_FALSE(ScreenLargeEnough(1024, 767));
    EXPECT_FALSE(ScreenLargeEnough(800, 600));
}

// The full-screen design scaled to screens given in device pixels: a
// 1920 x 1080 screen at 200 % desktop scaling has the same device pixels
// as one at 100 % and is laid out alike.
TEST(ShellLayout, FullScreenScaleFitsTheDesignAndCentresIt)
{
    struct Case {
        int sw, sh;
        double factor;
        SlideRect frame;
    };
    const Case cases[] = {
        {1024, 768, 1.0, {0, 0, 1024, 768}},
        {1280, 1024, 1.25, {0, 32, 1280, 960}},
        {1366, 768, 1.0, {171, 0, 1024, 768}},
        {1920, 1080, 1.40625, {240, 0, 1440, 1080}},
        {2560, 1600, 1600.0 / 768, {213, 0, 2133, 1600}},
        {3840, 2160, 2.8125, {480, 0, 2880, 2160}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ScreenLargeEnough(c.sw, c.sh)) << c.sw << "x" << c.sh;
        const ShellScale scale = FullScreenScale(c.sw, c.sh);
        EXPECT_DOUBLE_EQ(scale.factor, c.factor) << c.sw << "x" << c.sh;
        EXPECT_EQ(scale.frame, c.frame) << c.sw << "x" << c.sh;
    }
    EXPECT_FALSE(ScreenLargeEnough(1023, 768)) << "refused, with today's message";
}

TEST(ShellLayout, WindowedFactorLeavesRoomOnTheDesktop)
{
    struct Case {
        int workWidth, workHeight;
        double factor;
    };
    const Case cases[] = {
        {1024, 740, 1.0},    // too small to grow: as large as ever
        {1280, 1000, 1.0},   // 1.25 would take 92 % of the height
        {1920, 1040, 1.25},  // a 1920 x 1080 screen with a 40-pixel panel
        {2560, 1560, 1.75}, {3840, 2120, 2.5}, {7680, 2120, 2.5},  // the height decides
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(WindowedScaleFactor(c.workWidth, c.workHeight), c.factor)
            << c.workWidth << "x" << c.workHeight;
    }
}

TEST(ShellLayout, AResizedWindowFitsTheDesignCentred)
{
    // Wider than the design's shape: margins left and right.
    EXPECT_EQ(FitScale(2400, 1454, 981, 727), (ShellScale{2.0, {219, 0, 1962, 1454}}));
    // Taller: margins above and below.
    EXPECT_EQ(FitScale(1962, 2000, 981, 727), (ShellScale{2.0, {0, 273, 1962, 1454}}));
    // Smaller than the design: it shrinks rather than being cut off.
    EXPECT_EQ(FitScale(490, 727, 981, 727).frame.width, 490);
}

TEST(ShellLayout, WindowAndContentRectangles)
{
    struct Case {
        int mode, sw, sh;
        SlideRect window, content;
    };
    const Case cases[] = {
        {2, 1280, 1024, {0, 0, 1280, 1024}, {149, 177, 981, 699}},
        {1, 1280, 1024, {149, 148, 981, 727}, {0, 28, 981, 699}},
        {2, 1024, 768, {0, 0, 1024, 768}, {21, 49, 981, 699}},
        {1, 1024, 768, {21, 20, 981, 727}, {0, 28, 981, 699}},
        // A minimised mode is laid out as the mode it came from.
        {-2, 1280, 1024, {0, 0, 1280, 1024}, {149, 177, 981, 699}},
        {-1, 1280, 1024, {149, 148, 981, 727}, {0, 28, 981, 699}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowRectForMode(c.mode, c.sw, c.sh), c.window) << c.mode << " " << c.sw;
        EXPECT_EQ(ContentRectForMode(c.mode, c.sw, c.sh), c.content) << c.mode << " " << c.sw;
    }
}

TEST(ShellLayout, MenuFirstPlacementKeepsTheOddPixel)
{
    EXPECT_EQ(MenuFirstPlacement(1024, 768), (SlideRect{21, 49, 982, 700}));
    EXPECT_EQ(MenuFirstPlacement(1280, 1024), (SlideRect{149, 177, 982, 700}));
    EXPECT_EQ(MenuFirstPlacement(1920, 1080), (SlideRect{469, 205, 982, 700}));
    EXPECT_EQ(MenuFirstPlacement(1025, 769), (SlideRect{22, 50, 981, 699}));
}

TEST(ShellLayout, CaptionButtonsStandEdgeToEdgeTopRight)
{
    EXPECT_EQ(CaptionButtonX(981, 30, 0), 951);
    EXPECT_EQ(CaptionButtonX(981, 30, 1), 921);
    EXPECT_EQ(CaptionButtonX(981, 30, 2), 891);
}

TEST(DialogUnits, TemplatePositionsInPixels)
{
    const std::pair<int, int> xs[] = {{7, 11}, {10, 15}, {126, 189}, {321, 482}, {496, 744}, {149, 224}};
    for (auto [units, px] : xs) EXPECT_EQ(DialogUnitsToPixelsX(units), px) << units;
    const std::pair<int, int> ys[] = {{115, 187}, {159, 258}, {203, 330}, {247, 401}, {291, 473},
                                      {335, 544}, {35, 57},   {399, 648}, {396, 644}};
    for (auto [units, px] : ys) EXPECT_EQ(DialogUnitsToPixelsY(units), px) << units;
}

}  // namespace
}  // namespace quizorb
