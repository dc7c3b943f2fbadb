#include "app/ShellLayout.h"

#include <algorithm>
#include <cmath>

namespace quizorb {

namespace {
int PositiveMode(int mode)
{
    return mode < 0 ? -mode : mode;
}
}  // namespace

bool ScreenLargeEnough(int screenWidth, int screenHeight)
{
    return screenWidth >= kMinScreenWidth && screenHeight >= kMinScreenHeight;
}

ShellScale FullScreenScale(int screenWidth, int screenHeight)
{
    const double factor = std::min(static_cast<double>(screenWidth) / kMinScreenWidth,
                                   static_cast<double>(screenHeight) / kMinScreenHeight);
    const int width = std::min(screenWidth, static_cast<int>(std::lround(kMinScreenWidth * factor)));
    const int height = std::min(screenHeight, static_cast<int>(std::lround(kMinScreenHeight * factor)));
    return {factor, {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height}};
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
    return {left, top, screenWidth - 2 * left, kContentHeight + (screenHeight - kContentHeight) % 2};
}

int CaptionButtonX(int windowWidth, int buttonWidth, int slot)
{
    return windowWidth - (slot + 1) * buttonWidth;
}

}  // namespace quizorb
