#pragma once

#include <vector>

namespace quizorb {

// How the step size of a slide transition grows and shrinks. A slide moves a
// window by D pixels in steps; each step is computed from the previous step,
// the distance covered so far and D.
//
// Accelerating: ten steps of 1, then growing steps 2, 4, 7, 11, 16, ... while
// fewer than 150 pixels are covered, constant in the middle, and shrinking
// again by the same increments once fewer than 150 pixels remain.
//
// Linear (a, b): steps of 1 until a pixels are covered, then one pixel longer
// per step until b, constant in the middle, one pixel shorter per step once
// fewer than b pixels remain.
struct SlideProfile {
    enum class Kind { Accelerating, Linear };

    Kind kind = Kind::Accelerating;
    int a = 0;  // Linear only: steps stay at 1 below this distance
    int b = 0;  // Linear only: steps grow below this distance and shrink within it of the end

    static constexpr SlideProfile Accelerating() { return {Kind::Accelerating, 0, 0}; }
    static constexpr SlideProfile Linear(int a, int b) { return {Kind::Linear, a, b}; }

    friend bool operator==(const SlideProfile&, const SlideProfile&) = default;
};

// Produces the steps of one slide over a fixed distance. The caller moves by
// each step and stops once the covered distance reaches the total; the steps
// are not clipped at the end (for every distance of 454 pixels or more each
// profile lands exactly on it).
class SlideStepper {
public:
    SlideStepper(SlideProfile profile, int distance);

    // The next step, given the distance covered so far. Never below 1.
    int NextStep(int moved);

private:
    SlideProfile profile_;
    int distance_;
    int step_ = 0;
    int increment_ = 1;
};

// Every step of a whole slide over `distance`, in order.
std::vector<int> SlideSteps(SlideProfile profile, int distance);

}  // namespace quizorb
