#pragma once

#include "screens/SlideProfile.h"

namespace quizorb {

// Direction in which a window travels during a slide.
enum class SlideDirection { Left, Right, Up, Down };

// What a screen does right after it has slid in.
enum class AfterSlideIn {
    Nothing,
    StartTimer0AndRedraw,  // starts its timer 0 with a 50 ms period, then redraws its picture
    LeftPressAt110,        // a left-button press at client point (110, 110) is delivered to it
};

// The menu index of each mode; also its launch timer id and the value of
// `currentScreen` while the mode is open.
inline constexpr int kExerciseIndex = 0;     // ExerciseScreen
inline constexpr int kCards24Index = 1;      // CardGameScreen
inline constexpr int kEliminationIndex = 2;  // EliminationScreen
inline constexpr int kWebPageIndex = 3;      // no screen: opens the help page
inline constexpr int kDrillIndex = 5;        // DrillScreen
inline constexpr int kMissionIndex = 6;      // MissionScreen
// The progress screen has no menu button: the profile dialog opens it.
inline constexpr int kProgressIndex = 7;  // ProgressScreen

// How one mode screen enters and leaves the main window.
struct ScreenTransition {
    int index;             // menu index of the mode
    int backButton;        // control id of the screen's back button
    int dialogTemplate;    // template id of the screen
    SlideDirection entry;  // direction of travel while sliding in
    SlideProfile entryProfile;
    AfterSlideIn after;
    SlideDirection exit;  // direction of travel while sliding out
    SlideProfile exitProfile;
    int timerStoppedOnLeaving;  // -1 for none
};

// The transition of the mode with that menu index; nullptr for an index
// without a screen.
const ScreenTransition* FindScreenTransition(int index);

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
