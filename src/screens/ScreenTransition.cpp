/*
 * Computes a slide's geometry: how far both windows travel and where the incoming window starts.
 * Each planner moves the target rectangle by the negated distance, so moving the start by the
 * whole distance lands exactly on the target.
 */
#include "screens/ScreenTransition.h"

namespace quizorb {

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
            // Example: a menu at x = 10 in a 640-wide window, travelling left, gives distance 630
            // and a start at x = 640, just past the right edge.
            distance = windowWidth - menu.x;
            break;
        case SlideDirection::Right:
            // Example: a menu at x = 10, 620 wide, gives distance 630 and a start at x = -620, its
            // right edge on 0.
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
            // Both horizontal directions use the screen's right edge, so the width of the window
            // is not used.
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
