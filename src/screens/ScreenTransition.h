#pragma once

#include "screens/SlideProfile.h"

namespace quizorb {

// Direction in which a window travels during a slide.
enum class SlideDirection { Left, Right, Up, Down };

// How one mode screen enters and leaves the main window. What it does once
// it has slid in is its own (ModeScreen::AfterSlideIn).
struct ScreenTransition {
    int backButton = 0;                           // control id of the screen's back button
    SlideDirection entry = SlideDirection::Left;  // direction of travel while sliding in
    SlideProfile entryProfile;
    SlideDirection exit = SlideDirection::Right;  // direction of travel while sliding out
    SlideProfile exitProfile;
    int timerStoppedOnLeaving = -1;  // the screen's timer stopped as it starts to leave; -1 for none
};

// A rectangle in the main window's client coordinates (which, for the
// borderless main window, differ from screen coordinates only by the
// window's position). right() and bottom() are exclusive.
struct SlideRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    friend bool operator==(const SlideRect&, const SlideRect&) = default;
};

// Where the window coming in starts and how far both windows travel.
struct SlidePlan {
    int distance;
    SlideRect start;  // the incoming window's starting rectangle
};

// Slide-in: `menu` is the menu's rectangle; the screen takes its size and
// starts outside it on the side it comes from. The main window is
// windowWidth x windowHeight.
SlidePlan PlanSlideIn(SlideDirection travel, SlideRect menu, int windowWidth, int windowHeight);

// Slide-out: `screen` is the leaving screen's rectangle; the menu takes its
// size and starts beside it on the side opposite to the travel.
SlidePlan PlanSlideOut(SlideDirection travel, SlideRect screen, int windowWidth, int windowHeight);

// `rect` moved by `step` pixels in the direction of travel.
SlideRect MoveBy(SlideRect rect, SlideDirection travel, int step);

}  // namespace quizorb
