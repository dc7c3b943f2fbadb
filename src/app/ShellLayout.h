#pragma once

#include "screens/ScreenTransition.h"

namespace quizorb {

// Display modes of the main window.
inline constexpr int kWindowed = 1;
inline constexpr int kFullScreen = 2;
inline constexpr int kMinimisedFromWindowed = -1;
inline constexpr int kMinimisedFromFullScreen = -2;

// Size of the content area that holds the menu or a mode screen, and of the
// main window in windowed mode (the content plus a 28-pixel title strip).
inline constexpr int kContentWidth = 981;
inline constexpr int kContentHeight = 699;
inline constexpr int kTitleStripHeight = 28;
inline constexpr int kWindowedWidth = 981;
inline constexpr int kWindowedHeight = 727;

// The smallest screen the program runs on.
inline constexpr int kMinScreenWidth = 1024;
inline constexpr int kMinScreenHeight = 768;

bool ScreenLargeEnough(int screenWidth, int screenHeight);

// The full-screen design (1024 x 768: the content, the title strip and its
// buttons, the pattern between them) scaled onto a screen of `screenWidth`
// x `screenHeight` device pixels: by the largest factor at which it fits,
// centred; the pattern fills the margins. A 1024 x 768 screen gets factor 1
// and the design as it is.
struct ShellScale {
    double factor = 1;
    SlideRect frame;  // the scaled design on the screen, in device pixels

    friend bool operator==(const ShellScale&, const ShellScale&) = default;
};
ShellScale FullScreenScale(int screenWidth, int screenHeight);

// A design of `designWidth` x `designHeight` scaled by the largest factor at
// which it fits an area of `areaWidth` x `areaHeight` device pixels, centred
// in the area (FullScreenScale is the 1024 x 768 design on the screen).
ShellScale FitScale(int areaWidth, int areaHeight, int designWidth, int designHeight);

// The factor at which the windowed design (981 x 727) first opens in a work
// area of `workWidth` x `workHeight` device pixels: the largest quarter step
// at which the window takes at most 90 % of the work area's width and
// height, so that the desktop's panels and some desktop stay in view; never
// below 1 (the window is as large as ever on a small screen).
double WindowedScaleFactor(int workWidth, int workHeight);

// All rectangles below use integer division; a negative (minimised) mode is
// laid out as its positive counterpart.

// The main window on the screen: windowed, 981 x 727 centred; full screen,
// the whole screen.
SlideRect WindowRectForMode(int mode, int screenWidth, int screenHeight);

// The content rectangle in the window's client coordinates.
SlideRect ContentRectForMode(int mode, int screenWidth, int screenHeight);

// The menu's first placement when it is created; it can differ from the
// full-screen content rectangle by one pixel in width and height.
SlideRect MenuFirstPlacement(int screenWidth, int screenHeight);

// The caption buttons stand edge to edge in the top right corner of a window
// `windowWidth` wide; each is buttonWidth wide. Returns the x of the button
// at `slot` counted from the right (0 close, 1 maximise/restore, 2 minimise).
int CaptionButtonX(int windowWidth, int buttonWidth, int slot);

}  // namespace quizorb
