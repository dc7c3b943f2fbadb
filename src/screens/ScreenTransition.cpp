#include "screens/ScreenTransition.h"

#include <array>

namespace quizorb {

namespace {

// The progress screen's back button; it is built in code, from no template.
constexpr int kProgressBackButton = 1300;
constexpr int kNoTemplate = 0;

constexpr std::array<ScreenTransition, 6> kTransitions{{
    {kExerciseIndex, 1023, 161, SlideDirection::Down, SlideProfile::Linear(15, 231),
     AfterSlideIn::StartTimer0AndRedraw, SlideDirection::Up, SlideProfile::Linear(10, 210), 2},
    {kCards24Index, 1060, 164, SlideDirection::Left, SlideProfile::Accelerating(),
     AfterSlideIn::LeftPressAt110, SlideDirection::Right, SlideProfile::Accelerating(), 1},
    {kEliminationIndex, 1068, 165, SlideDirection::Right, SlideProfile::Accelerating(), AfterSlideIn::Nothing,
     SlideDirection::Left, SlideProfile::Accelerating(), 1},
    {kDrillIndex, 1095, 276, SlideDirection::Right, SlideProfile::Accelerating(),
     AfterSlideIn::StartTimer0AndRedraw, SlideDirection::Left, SlideProfile::Accelerating(), 2},
    {kMissionIndex, 1140, 278, SlideDirection::Up, SlideProfile::Linear(10, 210), AfterSlideIn::Nothing,
     SlideDirection::Down, SlideProfile::Linear(10, 210), -1},
    // From the right, below the profile chip that leads to it.
    {kProgressIndex, kProgressBackButton, kNoTemplate, SlideDirection::Left, SlideProfile::Accelerating(),
     AfterSlideIn::Nothing, SlideDirection::Right, SlideProfile::Accelerating(), -1},
}};

}  // namespace

const ScreenTransition* FindScreenTransition(int index)
{
    for (const ScreenTransition& t : kTransitions) {
        if (t.index == index) return &t;
    }
    return nullptr;
}

SlideRect MoveBy(SlideRect rect, SlideDirection travel, int step)
{
    switch (travel) {
        case SlideDirection::Left:
            rect.x -= step;
            break;
        case SlideDirection::Right:
            rect.x += step;
            break;
        case SlideDirection::Up:
            rect.y -= step;
            break;
        case SlideDirection::Down:
            rect.y += step;
            break;
    }
    return rect;
}

SlidePlan PlanSlideIn(SlideDirection travel, SlideRect menu, int windowWidth, int windowHeight)
{
    // The main window's left and top edges are 0 in client coordinates.
    int distance = 0;
    switch (travel) {
        case SlideDirection::Left:
            distance = windowWidth - menu.x;
            break;
        case SlideDirection::Right:
            distance = menu.right();
            break;
        case SlideDirection::Up:
            distance = windowHeight - menu.y;
            break;
        case SlideDirection::Down:
            distance = menu.bottom();
            break;
    }
    // The screen starts where moving it by the whole distance puts it onto
    // the menu's rectangle.
    return {distance, MoveBy(menu, travel, -distance)};
}

SlidePlan PlanSlideOut(SlideDirection travel, SlideRect screen, int /*windowWidth*/, int windowHeight)
{
    int distance = 0;
    switch (travel) {
        case SlideDirection::Left:
        case SlideDirection::Right:
            distance = screen.right();
            break;
        case SlideDirection::Down:
            distance = windowHeight - screen.y;
            break;
        case SlideDirection::Up:
            distance = screen.bottom();
            break;
    }
    return {distance, MoveBy(screen, travel, -distance)};
}

}  // namespace quizorb
