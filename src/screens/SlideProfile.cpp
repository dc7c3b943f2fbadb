#include "screens/SlideProfile.h"

namespace quizorb {

SlideStepper::SlideStepper(SlideProfile profile, int distance) : profile_(profile), distance_(distance) {}

int SlideStepper::NextStep(int moved)
{
    const int remaining = distance_ - moved;
    if (profile_.kind == SlideProfile::Kind::Accelerating) {
        if (moved < 10) {
            step_ = 1;
        } else if (moved < 150) {
            step_ += increment_;
            ++increment_;
        } else if (remaining < 150 && step_ > 1) {
            step_ -= increment_;
            --increment_;
        }
    } else {
        if (moved < profile_.a) {
            step_ = 1;
        } else if (moved < profile_.b) {
            ++step_;
        } else if (remaining < profile_.b && step_ > 1) {
            --step_;
        }
    }
    // A step of zero or less would never finish the slide; the profiles above
    // cannot produce one, but the loop must end whatever the distance.
    if (step_ < 1) step_ = 1;
    return step_;
}

std::vector<int> SlideSteps(SlideProfile profile, int distance)
{
    std::vector<int> steps;
    SlideStepper stepper(profile, distance);
    for (int moved = 0; moved < distance;) {
        const int step = stepper.NextStep(moved);
        steps.push_back(step);
        moved += step;
    }
    return steps;
}

}  // namespace quizorb
