/*
 * Computes the layout of the main window for each display mode: the window and content rectangles,
 * the menu's first placement, the caption buttons' x, and how a fixed design scales onto a screen
 * or work area. Each function is pure and works only from its arguments and the header's size
 * constants.
 */
#include "app/ShellLayout.h"

#include <algorithm>
#include <cmath>

namespace quizorb {

namespace {
int PositiveMode(int mode)
{
    // A minimised mode (-1 or -2) is laid out as the mode it was minimised from.
    return mode < 0 ? -mode : mode;
}
}  // namespace

bool ScreenLargeEnough(int screenWidth, int screenHeight)
{
    return screenWidth >= kMinScreenWidth && screenHeight >= kMinScreenHeight;
}

ShellScale FitScale(int areaWidth, int areaHeight, int designWidth, int designHeight)
{
    // The smaller ratio keeps both sides inside the area; e.g. 1920 x 1080 for 1024 x 768 gives
    // min(1.875, 1.40625) = 1.40625, a 1440 x 1080 frame at x 240, y 0.
    const double factor = std::min(static_cast<double>(areaWidth) / designWidth,
                                   static_cast<double>(areaHeight) / designHeight);
    // Clamped so that rounding never makes the frame wider or taller than the area.
    const int width = std::min(areaWidth, static_cast<int>(std::lround(designWidth * factor)));
    const int height = std::min(areaHeight, static_cast<int>(std::lround(designHeight * factor)));
    return {factor, {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height}};
}

ShellScale FullScreenScale(int screenWidth, int screenHeight)
{
    return FitScale(screenWidth, screenHeight, kMinScreenWidth, kMinScreenHeight);
}

double WindowedScaleFactor(int workWidth, int workHeight)
{
    constexpr double kRoomTaken = 0.9;
    constexpr double kStep = 0.25;
    const double fit =
        std::min(kRoomTaken * workWidth / kWindowedWidth, kRoomTaken * workHeight / kWindowedHeight);
    // Rounded down to a quarter; e.g. a 1920 x 1040 work area gives min(1.76, 1.29), which becomes
    // 1.25.
    return std::max(1.0, std::floor(fit / kStep) * kStep);
}

SlideRect WindowRectForMode(int mode, int screenWidth, int screenHeight)
{
    if (PositiveMode(mode) == kWindowed) {
        return {(screenWidth - kWindowedWidth) / 2, (screenHeight - kWindowedHeight) / 2, kWindowedWidth,
                kWindowedHeight};
    }
    return {0, 0, screenWidth, screenHeight};
}

SlideRect ContentRectForMode(int mode, int screenWidth, int screenHeight)
{
    if (PositiveMode(mode) == kWindowed) {
        return {0, kTitleStripHeight, kContentWidth, kWindowedHeight - kTitleStripHeight};
    }
    return {(screenWidth - kContentWidth) / 2, (screenHeight - kContentHeight) / 2 + 15, kContentWidth,
            kContentHeight};
}

SlideRect MenuFirstPlacement(int screenWidth, int screenHeight)
{
    const int left = (screenWidth - kContentWidth) / 2;
    const int top = (screenHeight - kContentHeight) / 2 + 15;
    // The width and height take up the odd pixel that halving leaves; e.g. 1024 x 768 gives left
    // 21, width 982 and height 700.
    return {left, top, screenWidth - 2 * left, kContentHeight + (screenHeight - kContentHeight) % 2};
}

int CaptionButtonX(int windowWidth, int buttonWidth, int slot)
{
    // Slot 0 ends flush with the right edge; each higher slot is one button further left.
    return windowWidth - (slot + 1) * buttonWidth;
}

}  // namespace quizorb
